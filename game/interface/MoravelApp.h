#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Starts the publisher package when the application starts, and holds its placement names.
class MoravelApp {
public:
    static constexpr const char* AD_INTERSTITIAL_LEVEL_COMPLETED = "ad_interstitial_level_completed";
    static constexpr const char* AD_INTERSTITAL_LEVEL_FAILED = "ad_interstitial_level_failed";
    static constexpr const char* AD_INTERSTITIAL_STICKER_PHASE_COMPLETED = "ad_interstitial_sticker_phase_completed";
    static constexpr const char* AD_INTERSTITIAL_EGG_CHOOSED = "ad_interstitial_egg_choosed";
    static constexpr const char* AD_REWARDED_NAME = "ad_rewarded_name";
    static constexpr const char* AD_REWARDED_EPIC_TOY = "ad_rewarded_epic_toy";
    static constexpr const char* AD_REWARDED_EPIC_STICKER = "ad_rewarded_epic_sticker";
    static constexpr const char* AD_REWARDED_NEW_COLLECTION = "ad_rewarded_new_collection";
    static constexpr const char* SOFT_MONEY_PLACE_NAME = "soft_money_place_name";

    static constexpr bool notificationsEnabled = true;
    static constexpr bool purchasesEnabled = false;
    static constexpr const char* PROMO_KEY_IOS = "";

    // "ad_rewarded" followed by "_" and each element.
    static std::string ToRewardKey(const std::vector<std::string>& key);

    // The publisher settings file (the app's --config). Without one, "remote-config.json" in the
    // persistent data folder is used when it exists. Call it before the start-up hooks run.
    static void SetConfigFile(std::filesystem::path file);

private:
    friend struct MoravelAppStartup;

    // Runs once, from the start-up hook, before the first scene.
    static void init();

    static inline std::filesystem::path configFile;
};

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/log/Format.h"
#include "game/interface/MoravelConfig.h"
#include "game/interface/MoravelGameConfig.h"
#include "game/interface/SourceType.h"

// The publisher's services as the game calls them: ads, analytics, remote configuration,
// consent, the rate-app popup and localized texts. Each forwards to the package's manager.
class Moravel {
public:
    // The live remote configuration; read it at each decision.
    static const MoravelGameConfig& gameConfig();
    static bool isInitialized();
    static void init(const MoravelConfig& withConfig);

    static void showBanner();
    static bool isRewardedAvailable(const std::string& place);
    static bool showInterstitial(const std::string& place, std::function<void()> onCloseCallback = nullptr,
                                 int countdown = 0);
    // The callback runs once when the ad closes: true when the reward was earned.
    static void showRewarded(const std::string& place, std::function<void(bool)> onCloseCallback);

    static void trackRewardedOffer(const std::string& place, const std::string& extra);
    static void trackLevelStarted(const std::string& tag, int level);
    static void trackLevelStarted(int level);
    static void trackLevelCompleted(const std::string& tag, int level, int score, const std::string& extra1);
    static void trackLevelFailed(int level, int score);
    static void trackChunkStarted(const std::string& name, int sequenceNumber);
    // Closes the chunk started last.
    static void trackChunkCompleted();
    static void trackItem(const std::string& item, int ownedItems, SourceType sourceId,
                          const std::optional<std::string>& customData = std::nullopt);
    static void trackItemLoss(const std::string& item, int ownedItems, SourceType sourceId,
                              const std::optional<std::string>& customData = std::nullopt);
    static void trackAplicationLoaded();

    static void showRateAppPopup();
    static void revokeGdprConsent();
    static std::optional<bool> isGdprApplicable();

    static bool hasLocalizedMessage(const std::string& key);
    template <typename... Args>
    static std::string getLocalizedString(const std::string& key, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) return LocalizedText(key);
        else return engine::Format(LocalizedText(key), args...);
    }

private:
    static std::string LocalizedText(const std::string& key);
};

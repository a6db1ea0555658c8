/*
 * Loads the publisher settings at start-up, hands them to QvManager and then initialises the
 * package with their app key.
 */
#include "game/interface/MoravelApp.h"

#include "engine/core/Application.h"
#include "engine/storage/DataPaths.h"
#include "game/interface/Moravel.h"
#include "game/interface/MoravelConfig.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"

struct MoravelAppStartup {
    static void Run() { MoravelApp::init(); }
};

ENGINE_STARTUP_HOOK(MoravelApp, &MoravelAppStartup::Run)

std::string MoravelApp::ToRewardKey(const std::vector<std::string>& key) {
    // {"epic", "toy"} gives "ad_rewarded_epic_toy"; an empty list gives just "ad_rewarded".
    std::string rewardKey = "ad_rewarded";
    for (const std::string& part : key) rewardKey += "_" + part;
    return rewardKey;
}

void MoravelApp::SetConfigFile(std::filesystem::path file) { configFile = std::move(file); }

void MoravelApp::init() {
    // A missing file is an error only when it was named through SetConfigFile.
    bool named = !configFile.empty();
    std::filesystem::path file = named ? configFile : engine::DataPaths::persistentDataPath() / "remote-config.json";
    PublisherSettings settings = PublisherSettings::Load(file, named);
    MoravelConfig config;
    // Copied out before the settings are moved on the next line.
    config.appKey = settings.appKey;
    MoravelInternal::QvManager::Instance().Configure(std::move(settings));
    Moravel::init(config);
}

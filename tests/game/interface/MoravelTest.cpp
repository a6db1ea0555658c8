/*
 * Checks the publisher package through what its static calls leave behind: analytics lines, log
 * lines, callbacks and localized texts. A test hands PublisherSettings to the shared QvManager
 * through Answer, calls Moravel, and steps the world where the answer is due on a later frame.
 * Without Answer the default settings apply. Calls to init load the localization table, and a
 * second init replaces what the first one loaded. The start-up path, which reads its settings from
 * a named file, has one test to itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/FileWriter.h"
#include "game/interface/Moravel.h"
#include "game/interface/MoravelApp.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "tests/game/support/GameTest.h"

namespace {

class MoravelTest : public gametest::GameTest {
protected:
    // Replaces the settings the shared manager answers from. The rewarded-ad test calls it once
    // per case, so a later call has to win over an earlier one.
    static void Answer(const PublisherSettings& settings) { MoravelInternal::QvManager::Instance().Configure(settings); }
};

TEST_F(MoravelTest, EveryTrackingCallAppendsOneLineWithItsArgumentsAndLogsIt) {
    Moravel::trackLevelStarted("Halloween", 3);
    Moravel::trackChunkStarted("Foil", 1);
    Moravel::trackChunkCompleted();
    Moravel::trackLevelCompleted("Halloween", 2, 100, "{\"stickersUsed\":4}");
    Moravel::trackLevelFailed(3, 0);
    Moravel::trackItem("Halloween_Bat", 2, SourceType::Ads);
    Moravel::trackItemLoss("Halloween_Bat", 2, SourceType::Free, "why");
    Moravel::trackRewardedOffer("ad_rewarded_epic_toy", "");
    Moravel::trackAplicationLoaded();

    auto lines = AnalyticsLines();
    // Nine calls give nine lines in call order, so an index below is the position of the call:
    // lines[2] is trackChunkCompleted and lines[6] is trackItemLoss.
    ASSERT_EQ(lines.size(), 9u);
    using nlohmann::json;
    EXPECT_EQ(lines[0]["event"], "trackLevelStarted");
    EXPECT_EQ(lines[0]["args"], json({{"tag", "Halloween"}, {"level", 3}}));
    EXPECT_EQ(lines[2]["event"], "trackChunkCompleted");
    // The call itself passes nothing; "Foil" and 1 are remembered from trackChunkStarted.
    EXPECT_EQ(lines[2]["args"], json({{"name", "Foil"}, {"sequenceNumber", 1}})) << "closes the chunk started last";
    // The extra is JSON text, but it is stored as a plain string and not parsed into a nested
    // object.
    EXPECT_EQ(lines[3]["args"]["extra1"], "{\"stickersUsed\":4}");
    // The source is written as a number, 2 for Ads here and 1 for Free below. Custom data that was
    // not passed is written as null, so the key is present either way.
    EXPECT_EQ(lines[5]["args"], json({{"item", "Halloween_Bat"}, {"ownedItems", 2}, {"sourceId", 2}, {"customData", nullptr}}));
    EXPECT_EQ(lines[6]["args"]["sourceId"], 1);
    EXPECT_EQ(lines[6]["args"]["customData"], "why");
    EXPECT_EQ(lines[8]["event"], "trackAplicationLoaded");
    for (const auto& line : lines) EXPECT_TRUE(line["time"].is_string() && !line["time"].get<std::string>().empty());
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "Analytics: {\"event\":"), 9);
}

TEST_F(MoravelTest, AChunkCompletedWithNoneOpenIsStillRecorded) {
    Moravel::trackChunkStarted("Capsule", 3);
    Moravel::trackChunkCompleted();
    // The first completion closes "Capsule". This one has no chunk left to close, but must still
    // write its line, with empty arguments.
    Moravel::trackChunkCompleted();
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[2]["args"].empty());
}

TEST_F(MoravelTest, AnUnwritableDataFolderIsAnErrorNotACrash) {
    std::filesystem::create_directory(data.path() / "analytics.jsonl"); // a folder where the file goes
    Moravel::trackAplicationLoaded();
    // The line goes through the shared writer, so the test waits for it to finish before looking
    // for the failure in the log.
    engine::FileWriter::Shared().Flush();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "Analytics: could not append to"));
}

TEST_F(MoravelTest, IsInitializedTurnsTrueOnALaterFrame) {
    PublisherSettings settings;
    // With 3 frames the answer is false right after init and after two steps, and turns true on
    // the third.
    settings.initializationFrames = 3;
    Answer(settings);
    Moravel::init(MoravelConfig());
    EXPECT_FALSE(Moravel::isInitialized());
    world.Step(2);
    EXPECT_FALSE(Moravel::isInitialized());
    world.Step();
    EXPECT_TRUE(Moravel::isInitialized());
}

TEST_F(MoravelTest, TheGameConfigIsTheConfiguredOneAndTheDefaultsBeforeThat) {
    // Read before Answer is called, so this is the compiled default of 2.
    EXPECT_EQ(Moravel::gameConfig().levelInterComplete, 2);
    PublisherSettings settings;
    settings.gameConfig.levelInterComplete = 7;
    Answer(settings);
    EXPECT_EQ(Moravel::gameConfig().levelInterComplete, 7);
}

TEST_F(MoravelTest, RewardedAdsCloseOnTheNextFrameWithTheConfiguredResult) {
    // One combination of settings and what should come of it: result is what the callback
    // receives, log the end of the line that reports it.
    struct Case {
        bool available;
        bool earned;
        bool result;
        const char* log;
    };
    // A reward needs both flags. In the last case earned is true but no ad is available, so the
    // callback still comes, with false.
    const Case cases[] = {{true, true, true, "shown, reward earned"},
                          {true, false, false, "shown, closed without reward"},
                          {false, true, false, "not available"}};
    for (const Case& c : cases) {
        PublisherSettings settings;
        settings.rewardedAvailable = c.available;
        settings.rewardedEarned = c.earned;
        Answer(settings);
        EXPECT_EQ(Moravel::isRewardedAvailable("ad_rewarded_epic_toy"), c.available);
        std::vector<bool> results;
        // Drops the lines of the case before, so that the log check below can only be met by this
        // one.
        world.ClearLog();
        Moravel::showRewarded("ad_rewarded_epic_toy", [&](bool rewarded) { results.push_back(rewarded); });
        EXPECT_TRUE(results.empty()) << "never inside the call";
        // The ad closes on the next frame; the two further frames would show a callback that came
        // twice, because the whole vector is compared.
        world.Step(3);
        EXPECT_EQ(results, std::vector<bool>{c.result});
        EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, std::string("Moravel: rewarded \"ad_rewarded_epic_toy\" ") + c.log));
    }
}

TEST_F(MoravelTest, InterstitialsAndTheBannerAreLogged) {
    // The default settings have an interstitial available, so this succeeds before Answer switches
    // it off.
    EXPECT_TRUE(Moravel::showInterstitial("ad_interstitial_level_completed"));
    PublisherSettings settings;
    settings.interstitialAvailable = false;
    Answer(settings);
    int closed = 0;
    EXPECT_FALSE(Moravel::showInterstitial("ad_interstitial_egg_choosed", [&] { ++closed; }, 0));
    Moravel::showBanner();
    world.Step();

    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "Moravel: interstitial \"ad_interstitial_level_completed\" shown"));
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "Moravel: interstitial \"ad_interstitial_egg_choosed\" not available"));
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "Moravel: banner shown"));
    // The close callback runs once although no ad was shown, so a caller that goes on from the
    // callback does not get stuck.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(AnalyticsLines().empty()) << "ads are not analytics";
}

TEST_F(MoravelTest, ConsentHasNoValueAndTheRateAppPopupIsLogged) {
    // An empty optional means that there is no answer, which is different from an answer of false.
    EXPECT_FALSE(Moravel::isGdprApplicable().has_value());
    Moravel::revokeGdprConsent();
    Moravel::showRateAppPopup();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "Moravel: rate-app popup shown"));
}

TEST_F(MoravelTest, WhereTheSettingsSayConsentAppliesItIsRevokedThroughThePackage) {
    PublisherSettings settings;
    settings.gdprApplicable = true;
    Answer(settings);
    // Comparing the optional with true also fails when it is empty, so this covers both presence
    // and value.
    EXPECT_EQ(Moravel::isGdprApplicable(), true);
    Moravel::revokeGdprConsent();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "Moravel: consent revoked"));
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Info, "nothing to revoke"));
}

TEST_F(MoravelTest, LocalizedTextsComeFromTheShippedEnglishTable) {
    Moravel::init(MoravelConfig());
    EXPECT_TRUE(Moravel::hasLocalizedMessage("set_halloween"));
    EXPECT_TRUE(Moravel::hasLocalizedMessage("set_unknown"));
    EXPECT_TRUE(Moravel::hasLocalizedMessage("set_petsreskin"));
    EXPECT_TRUE(Moravel::hasLocalizedMessage("no_internet_connection_message"));
    EXPECT_EQ(Moravel::getLocalizedString("set_halloween"), "Halloween");
    // The doubled backslash makes the expected text hold a backslash followed by the letter n, two
    // characters and not a line break.
    EXPECT_EQ(Moravel::getLocalizedString("no_internet_connection_message"), "No internet connection.\\nPlease try again later.");
    EXPECT_FALSE(Moravel::hasLocalizedMessage("set_nothing"));
    // A key without a text comes back as itself, along with a warning, so a caller always has
    // something to display.
    EXPECT_EQ(Moravel::getLocalizedString("set_nothing"), "set_nothing");
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning, "no localized text for \"set_nothing\""));
}

TEST_F(MoravelTest, ABrokenLocalizationTableLeavesNoTextsAndSaysWhy) {
    gametest::TempFolder shipped;
    std::filesystem::create_directory(shipped.path() / "localization");
    // The number under "bad" costs only that entry; "good" from the same table is still usable.
    // The temporary stream closes at the end of the statement, so the file is complete before init
    // reads it.
    std::ofstream(shipped.path() / "localization" / "en.json") << R"({"good": "Good", "bad": 3})";
    engine::DataPaths::SetReadOnlyDataPath(shipped.path());
    Moravel::init(MoravelConfig());
    EXPECT_TRUE(Moravel::hasLocalizedMessage("good"));
    EXPECT_FALSE(Moravel::hasLocalizedMessage("bad"));
    EXPECT_FALSE(Moravel::hasLocalizedMessage("set_halloween"));
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning, "the text of \"bad\" is not a string"));

    // Opening the file again truncates it, so the table is now a lone brace. The init that follows
    // must also forget "good" from the earlier load.
    std::ofstream(shipped.path() / "localization" / "en.json") << "{";
    Moravel::init(MoravelConfig());
    EXPECT_FALSE(Moravel::hasLocalizedMessage("good"));
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "not valid JSON"));
}

TEST_F(MoravelTest, ToRewardKeyJoinsThePartsBehindTheRewardedPrefix) {
    EXPECT_EQ(MoravelApp::ToRewardKey({"epic", "toy"}), "ad_rewarded_epic_toy");
    // No parts give the bare prefix, without a trailing underscore.
    EXPECT_EQ(MoravelApp::ToRewardKey({}), "ad_rewarded");
    EXPECT_EQ(std::string(MoravelApp::AD_REWARDED_EPIC_TOY), MoravelApp::ToRewardKey({"epic", "toy"}));
}

// The only test that runs the start-up hooks: they run once per process.
TEST_F(MoravelTest, TheStartUpHookStartsThePackageWithTheNamedSettingsAndLogsNoSecret) {
    std::ofstream(data.path() / "named.json")
        << R"({"gameConfig": {"completeFullKeeper": 1}, "deployment": {"appKey": "qwertyu", "appSecret": "TOPSECRET42"}})";
    // The file has to be named before the hooks run, since they are what reads it.
    MoravelApp::SetConfigFile(data.path() / "named.json");
    engine::Application::RunStartupHooks();
    // Clears the name again so that it does not outlast this test in the process.
    MoravelApp::SetConfigFile({});

    EXPECT_EQ(Moravel::gameConfig().completeFullKeeper, 1);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "Moravel: desktop package started (app key set)"));
    // The start line may say that a key is set but not show it, and the search covers every line
    // logged so far, not just that one.
    for (const auto& line : world.log()) {
        EXPECT_EQ(line.text.find("qwertyu"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("TOPSECRET42"), std::string::npos) << line.text;
    }
    // The named file leaves initializationFrames at its default of 1, so a single frame is enough.
    world.Step();
    EXPECT_TRUE(Moravel::isInitialized());
}

} // namespace

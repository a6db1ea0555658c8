/*
 * Checks how publisher settings are read from JSON, mostly by passing text to Parse and comparing
 * the result and the log with what is expected. Parse takes the text and the name to use in
 * messages, while Load takes a path and whether a missing file is an error. A bad value costs only
 * itself, but a document that cannot be used as a whole costs every setting. In both cases the
 * defaults stay in place and the log says why.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/interface/MoravelGameConfig.h"
#include "game/interface/PublisherSettings.h"
#include "tests/game/support/GameTest.h"

namespace {

using PublisherSettingsTest = gametest::GameTest;

// Pins each default, because other tests lean on them: bannerActive being 1 is how they recognise
// that a default was kept, and 0 that a file was applied.
TEST(MoravelGameConfigTest, TheCompiledDefaults) {
    MoravelGameConfig config;
    EXPECT_EQ(config.rewardNewCollection, 0);
    EXPECT_EQ(config.eggFlow1,
              "her, mag, chr, hal, blo, hip, bir, ban, pla, woo, sim, cub, gho, mon, swa, dra, rob, fig, spi, eye");
    EXPECT_EQ(config.rewardStickers, 1);
    EXPECT_EQ(config.endlessGame, 0);
    EXPECT_EQ(config.achieveLevelStep, 4);
    EXPECT_EQ(config.interAfterChooseEgg, 0);
    EXPECT_EQ(config.interAfterStickerPhase, 0);
    EXPECT_EQ(config.noThanksEpic, 0);
    EXPECT_EQ(config.levelInterAfterChooseEgg, 3);
    EXPECT_EQ(config.levelInterAfterStickerPhase, 3);
    EXPECT_EQ(config.levelInterComplete, 2);
    EXPECT_EQ(config.bannerActive, 1);
    EXPECT_EQ(config.completeFullKeeper, 0);
    EXPECT_EQ(config.scrollStickers, 0);
}

TEST_F(PublisherSettingsTest, AFileOverridesTheValuesItNames) {
    PublisherSettings settings = PublisherSettings::Parse(
        R"({"gameConfig": {"completeFullKeeper": 1, "eggFlow1": "mon, rob", "levelInterComplete": -3},
            "ads": {"rewardedAvailable": false, "rewardedEarned": false},
            "deployment": {"appKey": "abcdefg", "appSecret": "s3cr3t"},
            "initializationFrames": 5})",
        "test.json");

    EXPECT_EQ(settings.gameConfig.completeFullKeeper, 1);
    EXPECT_EQ(settings.gameConfig.eggFlow1, "mon, rob");
    // A negative number is taken as it is; among the values tested here, only initializationFrames
    // has a range.
    EXPECT_EQ(settings.gameConfig.levelInterComplete, -3);
    EXPECT_EQ(settings.gameConfig.bannerActive, 1) << "not named: default";
    EXPECT_TRUE(settings.interstitialAvailable);
    EXPECT_FALSE(settings.rewardedAvailable);
    EXPECT_FALSE(settings.rewardedEarned);
    EXPECT_EQ(settings.appKey, "abcdefg");
    EXPECT_EQ(settings.appSecret, "s3cr3t");
    EXPECT_EQ(settings.initializationFrames, 5);
    // A file with nothing wrong in it leaves no trace in the log.
    EXPECT_TRUE(world.log().empty());
}

TEST_F(PublisherSettingsTest, AValueOfTheWrongTypeIsReportedByItsKeyAndKeepsItsDefault) {
    // message is the middle of the expected line; the check adds the file name in front and the
    // remark about the default behind.
    struct Case {
        std::string text;
        std::string message;
    };
    // Nothing is converted to fit: 1.5 is not cut to 1, 1 does not pass for true, and 3000000000
    // is refused for exceeding the 32-bit limit of 2147483647. A null is a wrong type too, not a
    // way to leave a setting out.
    const Case cases[] = {
        {R"({"gameConfig": {"noThanksEpic": "yes"}})", "\"gameConfig.noThanksEpic\" expected a 32-bit integer"},
        {R"({"gameConfig": {"noThanksEpic": 1.5}})", "\"gameConfig.noThanksEpic\" expected a 32-bit integer"},
        {R"({"gameConfig": {"noThanksEpic": 3000000000}})", "\"gameConfig.noThanksEpic\" expected a 32-bit integer"},
        {R"({"gameConfig": {"eggFlow1": 7}})", "\"gameConfig.eggFlow1\" expected a text"},
        {R"({"gameConfig": {"eggFlow1": null}})", "\"gameConfig.eggFlow1\" expected a text"},
        {R"({"deployment": {"appKey": null}})", "\"deployment.appKey\" expected a text"},
        {R"({"deployment": {"appSecret": null}})", "\"deployment.appSecret\" expected a text"},
        {R"({"deployment": {"appSecret": 1234}})", "\"deployment.appSecret\" expected a text"},
        {R"({"ads": {"rewardedEarned": 1}})", "\"ads.rewardedEarned\" expected true or false"},
        {R"({"ads": []})", "\"ads\" is not an object of settings"},
        {R"({"initializationFrames": 0})", "\"initializationFrames\" must be from 1 to 600"},
        {R"({"consent": {"gdprApplicable": "yes"}})", "\"consent.gdprApplicable\" expected true or false"},
        {R"({"consent": {"gdprApplicable": null}})", "\"consent.gdprApplicable\" expected true or false"},
    };
    for (const Case& c : cases) {
        world.ClearLog();
        PublisherSettings settings = PublisherSettings::Parse(c.text, "test.json");
        // Exactly one line per bad value, so a repeated report fails as well.
        EXPECT_EQ(world.CountLog(engine::LogLevel::Error, "test.json: " + c.message + "; it keeps its default"), 1)
            << c.text;
        // No case holds a valid value, so the same defaults can be checked after each of them,
        // whichever key was wrong.
        EXPECT_EQ(settings.gameConfig.noThanksEpic, 0);
        EXPECT_EQ(settings.gameConfig.eggFlow1, MoravelGameConfig().eggFlow1);
        EXPECT_TRUE(settings.rewardedEarned);
        EXPECT_EQ(settings.initializationFrames, 1);
        EXPECT_EQ(settings.appKey, "");
        EXPECT_EQ(settings.appSecret, "");
        EXPECT_FALSE(settings.gdprApplicable.has_value());
    }
}

TEST_F(PublisherSettingsTest, ConsentAppliesOnlyWhereTheFileSaysSo) {
    EXPECT_EQ(PublisherSettings::Parse("{}", "test.json").gdprApplicable, std::nullopt) << "a desktop has no answer";
    EXPECT_EQ(PublisherSettings::Parse(R"({"consent": {"gdprApplicable": true}})", "test.json").gdprApplicable, true);
    // A stated false must come back as false and not as the empty value that an absent key gives.
    EXPECT_EQ(PublisherSettings::Parse(R"({"consent": {"gdprApplicable": false}})", "test.json").gdprApplicable, false);
    EXPECT_TRUE(world.log().empty());
}

TEST_F(PublisherSettingsTest, OneBadValueLeavesTheOthersApplied) {
    PublisherSettings settings =
        PublisherSettings::Parse(R"({"gameConfig": {"noThanksEpic": null, "bannerActive": 0}})", "test.json");
    EXPECT_EQ(settings.gameConfig.noThanksEpic, 0);
    // The default is 1, so the 0 can only come from the file, next to a neighbour that was
    // refused.
    EXPECT_EQ(settings.gameConfig.bannerActive, 0);
}

TEST_F(PublisherSettingsTest, UnknownKeysAreWarnedAboutAndIgnored) {
    PublisherSettings settings = PublisherSettings::Parse(
        R"({"gameconfig": {}, "gameConfig": {"bannerActiv": 0, "bannerActive": 0}})", "test.json");
    // Keys are case sensitive: "gameconfig" is not "gameConfig". A nested unknown key is reported
    // with its full path, as the next check shows.
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning, "test.json: unknown setting \"gameconfig\" is ignored"));
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning, "test.json: unknown setting \"gameConfig.bannerActiv\" is ignored"));
    EXPECT_EQ(settings.gameConfig.bannerActive, 0);
}

TEST_F(PublisherSettingsTest, AMalformedFileIsReportedAndGivesEveryDefault) {
    // An object that is never closed, valid JSON that is a list and not an object, an empty text,
    // and lists nested 5000 deep, which must also end in an ordinary error.
    const std::string cases[] = {R"({"gameConfig": {"bannerActive": 0})", "[1, 2]", "",
                                 std::string(5000, '[') + std::string(5000, ']')};
    for (const std::string& text : cases) {
        world.ClearLog();
        PublisherSettings settings = PublisherSettings::Parse(text, "test.json");
        // Cut to 40 characters so that the nested case does not flood a failure message with 10000
        // brackets.
        EXPECT_EQ(settings.gameConfig.bannerActive, 1) << text.substr(0, 40);
        EXPECT_EQ(world.CountLog(engine::LogLevel::Error, "the publisher settings keep their defaults"), 1)
            << text.substr(0, 40);
    }
}

// The parser's own message quotes the text it was reading: here, the app secret.
TEST_F(PublisherSettingsTest, AMalformedFileIsReportedByLineAndColumnAndNeverQuoted) {
    struct Case {
        std::string text;
        std::string where;
    };
    const Case cases[] = {
        {"{\"deployment\": {\"appSecret\": \"s3cr3tAppSecret", "it ends too soon at line 1, column 46"},
        {"{\"deployment\": {\"appKey\": \"abcdefg\",\n  \"appSecret\": \"s3cr3tAppSecret\n\"}}",
         "syntax error at line 2, column 32"},
        {"{\"deployment\": {\"appSecret\": s3cr3tAppSecret}}", "syntax error at line 1, column 30"},
    };
    for (const Case& c : cases) {
        world.ClearLog();
        PublisherSettings settings = PublisherSettings::Parse(c.text, "test.json");
        EXPECT_EQ(settings.appSecret, "");
        EXPECT_EQ(world.CountLog(engine::LogLevel::Error,
                                 "test.json: not valid JSON (" + c.where + "); the publisher settings keep their defaults"),
                  1)
            << c.text << "\n" << (world.log().empty() ? "" : world.log().back().text);
        // All three texts contain "s3cr3t", so finding it in any line means that part of the file
        // was quoted.
        for (const auto& line : world.log()) EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
    }
}

TEST_F(PublisherSettingsTest, AMissingFileIsAnErrorOnlyWhenItWasNamed) {
    // With false the missing file is an ordinary case: defaults and no log line. With true, below,
    // the same absence is an error.
    PublisherSettings quiet = PublisherSettings::Load(data.path() / "remote-config.json", false);
    EXPECT_EQ(quiet.gameConfig.bannerActive, 1);
    EXPECT_TRUE(world.log().empty());

    PublisherSettings::Load(data.path() / "named.json", true);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "named.json is missing; they keep their defaults"));
}

TEST_F(PublisherSettingsTest, AFileOnDiskIsReadAndNamedInItsMessages) {
    // The stream is a temporary that closes at the end of the statement, so Load sees the complete
    // file.
    std::ofstream(data.path() / "remote-config.json") << R"({"gameConfig": {"endlessGame": 1, "x": 0}})";
    PublisherSettings settings = PublisherSettings::Load(data.path() / "remote-config.json", false);
    EXPECT_EQ(settings.gameConfig.endlessGame, 1);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning, "remote-config.json: unknown setting \"gameConfig.x\""));
}

TEST_F(PublisherSettingsTest, AnOversizedFileIsRefused) {
    // One byte over the limit.
    std::ofstream(data.path() / "huge.json") << std::string(PublisherSettings::kMaxFileBytes + 1, ' ');
    PublisherSettings settings = PublisherSettings::Load(data.path() / "huge.json", true);
    EXPECT_EQ(settings.gameConfig.bannerActive, 1);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "the publisher settings keep their defaults"));
}

} // namespace

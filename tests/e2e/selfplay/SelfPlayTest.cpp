#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/support/TempFolder.h"
#include "tests/selfplay/SelfPlay.h"
#include "tests/support/ShotRun.h"

namespace {

using selfplay::SelfPlay;
using selfplay::SelfPlayOptions;

// Each test is its own process under ctest: the game's start-up hooks run once a process.
class SelfPlayTest : public ::testing::Test {
protected:
    SelfPlayOptions Options(int levels) const {
        SelfPlayOptions options;
        options.levels = levels;
        options.seed = 7;
        options.dataDir = data.path().string();
        options.contentDir = TOYEGGS_CONTENT_DATA;
        return options;
    }

    static std::string Report(const SelfPlay& play) {
        std::string text = play.failure() + "\n";
        for (const auto& line : play.lines()) text += line.Text() + "\n";
        for (const auto& error : play.errors()) text += "[Error] " + error + "\n";
        return text;
    }

    gametest::TempFolder data;
};

// The shipped levels, played by pointer events alone from the foil to the room's Next and on
// through the finish, each level counted by the game and given its line.
TEST_F(SelfPlayTest, ThreeShippedLevelsArePlayedThroughWithNoErrorLogged) {
    SelfPlay play(Options(3));
    ASSERT_TRUE(play.Run()) << Report(play);
    ASSERT_EQ(play.lines().size(), 3u) << Report(play);
    for (size_t i = 0; i < play.lines().size(); ++i) {
        const auto& line = play.lines()[i];
        EXPECT_EQ(line.level, static_cast<int>(i) + 1) << line.Text();
        EXPECT_GT(line.seconds, 5) << line.Text();
        EXPECT_LT(line.seconds, SelfPlay::kStallSeconds * 6) << line.Text();
        // The variants the shipped registries give when no set is chosen.
        EXPECT_TRUE(line.variants.contains("StandartFoilPhase")) << line.Text();
        EXPECT_TRUE(line.variants.contains("StandartCrashPhase")) << line.Text();
    }
    for (const char* step : {"foil-peel", "crash-sweep", "capsule-hold", "assembly", "sticker", "room"}) {
        bool met = false;
        for (const auto& moment : play.moments()) met = met || moment.find(step) != std::string::npos;
        EXPECT_TRUE(met) << step << "\n" << Report(play);
    }
}

// With a folder given, each named moment is photographed offscreen as the step begins: the
// pictures are real frames of the game, and each step's looks unlike the one before it.
TEST_F(SelfPlayTest, TheNamedMomentsArePhotographed) {
    SelfPlayOptions options = Options(1);
    options.screenshotDir = (data.path() / "shots").string();
    SelfPlay play(options);
    ASSERT_TRUE(play.Run()) << Report(play);
    ASSERT_GE(play.moments().size(), 6u) << Report(play);
    engine::ImageData previous;
    for (const std::string& moment : play.moments()) {
        SCOPED_TRACE(moment);
        const engine::ImageData shot = engine::testing::ReadShot(options.screenshotDir + "/" + moment + ".png");
        ASSERT_TRUE(shot.ok()) << shot.error;
        EXPECT_EQ(shot.width, 540);
        EXPECT_EQ(shot.height, 960);
        EXPECT_GT(engine::testing::SampledColours(shot), 50u);
        if (previous.ok()) {
            EXPECT_GT(engine::testing::DifferingPixels(previous, shot), 540 * 960 / 10);
        }
        previous = shot;
    }
}

// A step nobody plays stalls the run after a minute of game time, named with its variant, and
// the moment is recorded for its screenshot; the level is not counted.
TEST_F(SelfPlayTest, AStepWithoutProgressFailsTheRunNamingIt) {
    SelfPlayOptions options = Options(1);
    options.idle = {"foil peel"};
    SelfPlay play(options);
    EXPECT_FALSE(play.Run());
    EXPECT_NE(play.failure().find("no progress in FOIL_PHASE_SCREEN (StandartFoilPhase) for 60 s"), std::string::npos)
        << play.failure();
    EXPECT_TRUE(play.lines().empty());
    ASSERT_FALSE(play.moments().empty());
    EXPECT_EQ(play.moments().back(), "stall");
    EXPECT_TRUE(play.errors().empty()) << Report(play);
}

// The set route's configuration holds only the set's flow tag.
TEST(SelfPlaySetRouteTest, ConfigurationHoldsTheFlowTagOfTheSetAlone) {
    struct Case {
        const char* type;
        const char* tag;
    };
    for (const Case& c : {Case{"Heroes", "her"}, Case{"Christmas", "chr"}, Case{"MonstersReskin", "mon_r"}}) {
        const auto config = nlohmann::json::parse(SelfPlay::SetRouteConfig(c.type));
        EXPECT_EQ(config, (nlohmann::json{{"gameConfig", {{"eggFlow1", c.tag}}}})) << c.type;
    }
    EXPECT_EQ(SelfPlay::SetRouteConfig("NoSuchSet"), "");
}

// A data folder with progress in it cannot take the set route: the route is for a fresh start.
TEST_F(SelfPlayTest, SetRouteRefusesAFolderWithProgress) {
    SelfPlayOptions options = Options(1);
    options.setType = "Heroes";
    std::ofstream(data.path() / "prefs.json") << "{}";
    SelfPlay play(options);
    EXPECT_FALSE(play.Run());
    EXPECT_NE(play.failure().find("fresh data folder"), std::string::npos) << play.failure();
    EXPECT_TRUE(play.lines().empty());
}

} // namespace

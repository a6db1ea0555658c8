#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/support/TempFolder.h"
#include "tests/selfplay/SelfPlay.h"
#include "tests/support/ShotRun.h"

namespace {

using selfplay::SelfPlay;
using selfplay::SelfPlayOptions;

// The warnings a normal play writes: a toy collected without stickers, and the loads taken at
// once because the asset was preloaded through another reference or not yet.
bool IsGameplayWarning(const std::string& text) {
    struct Pattern {
        const char* prefix;
        const char* suffix;
    };
    for (const Pattern& pattern : {Pattern{"There is no saved stickers for ", " model."},
                                   Pattern{"[AssetSystem] Asset ", " preloaded, but not valid for some reason. Reloading asset"},
                                   Pattern{"[AssetSystem] Asset ", " was not preloaded. Loading sync"}})
        if (text.starts_with(pattern.prefix) && text.ends_with(pattern.suffix)) return true;
    return false;
}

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

    std::vector<nlohmann::json> Analytics() const {
        std::vector<nlohmann::json> events;
        std::ifstream in(data.path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) events.push_back(nlohmann::json::parse(line));
        return events;
    }

    // A saved progress value as the next start reads it.
    nlohmann::json Saved(const std::string& key) const {
        std::ifstream in(data.path() / "prefs.json");
        const nlohmann::json strings = nlohmann::json::parse(in).value("strings", nlohmann::json::object());
        if (!strings.contains(key)) return nullptr;
        return nlohmann::json::parse(strings.at(key).get<std::string>()).at("m_Value");
    }

    gametest::TempFolder data;
};

// The shipped levels, played by pointer events alone from the choice to the room's Next and on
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
        // Only the first set is open on the first levels: its eggs and its variants.
        EXPECT_EQ(line.heap, std::set<std::string>{"Heroes"}) << line.Text();
        EXPECT_EQ(line.set, "Heroes") << line.Text();
        EXPECT_TRUE(line.variants.contains("StandartFoilPhase")) << line.Text();
        EXPECT_TRUE(line.variants.contains("StandartCrashPhase")) << line.Text();
    }
    for (const char* step : {"choice", "foil-peel", "crash-sweep", "capsule-hold", "assembly", "sticker", "room", "finish"}) {
        bool met = false;
        for (const auto& moment : play.moments()) met = met || moment.find(step) != std::string::npos;
        EXPECT_TRUE(met) << step << "\n" << Report(play);
    }
}

// Levels follow one another, each sending its chunks in the level's order and counted once, and
// every step's tutorial is seen. A level is counted at the shelves' accept, before its last
// chunk closes: the fifth is played for the fourth's.
TEST_F(SelfPlayTest, LevelsFollowEachOtherChunkByChunk) {
    SelfPlay play(Options(5));
    ASSERT_TRUE(play.Run()) << Report(play);
    ASSERT_EQ(play.lines().size(), 5u) << Report(play);
    EXPECT_EQ(Saved("level"), 6);
    EXPECT_EQ(Saved("levelPhase"), 6);

    std::vector<std::string> chunks;
    for (const nlohmann::json& event : Analytics()) {
        const std::string name = event.value("event", "");
        if (name != "trackChunkStarted" && name != "trackChunkCompleted") continue;
        chunks.push_back(name + " " + event["args"].value("name", "") + " " + std::to_string(event["args"].value("sequenceNumber", 0)));
    }
    std::vector<std::string> level;
    for (const char* chunk : {"Foil 1", "Chocolate 2", "Capsule 3", "Link 4", "Sticker 5", "Location 6", "Final 6"}) {
        level.push_back(std::string("trackChunkStarted ") + chunk);
        level.push_back(std::string("trackChunkCompleted ") + chunk);
    }
    ASSERT_GE(chunks.size(), 4 * level.size());
    for (size_t played = 0; played < 4; ++played)
        EXPECT_EQ(std::vector<std::string>(chunks.begin() + played * level.size(), chunks.begin() + (played + 1) * level.size()), level)
            << "level " << played + 1;

    const nlohmann::json tutorials = Saved("tutorials");
    ASSERT_TRUE(tutorials.is_object());
    for (const char* flag : {"chooseEggShowed", "foilEggShowed", "crashEggShowed", "openCapsuleShowed", "linkModelShowed",
                             "stickModelShowed", "locationDragShowed"})
        EXPECT_EQ(tutorials.value(flag, false), true) << flag << " " << tutorials.dump();
}

// A hundred levels from a fresh folder: five times round the whole collection, every level
// counted once, each with its chunks in order, every capsule variant met, and every saved
// sticker's mesh on disk under the store's counter.
TEST_F(SelfPlayTest, AHundredLevelsGoRoundTheCollectionWithoutAFault) {
    constexpr int kLevels = 100;
    SelfPlay play(Options(kLevels));
    ASSERT_TRUE(play.Run()) << Report(play);
    ASSERT_EQ(play.lines().size(), static_cast<size_t>(kLevels)) << Report(play);
    EXPECT_EQ(Saved("levelPhase"), kLevels + 1);
    std::set<std::string> variants;
    for (size_t i = 1; i < play.lines().size(); ++i) {
        const auto& line = play.lines()[i];
        const int previous = play.lines()[i - 1].level;
        EXPECT_TRUE(line.level == previous + 1 || line.level == 1) << "after level " << previous << ": " << line.Text();
        variants.insert(line.variants.begin(), line.variants.end());
    }
    EXPECT_EQ(Saved("level"), play.lines().back().level + 1);
    for (const char* variant : {"StandartFoilPhase", "StandartCrashPhase", "StandartCapsulePhase", "StandartCapsulePhase/FragmentCapsulePhase",
                                "StandartCapsulePhase/VoxelCapsulePhase", "RocketCapsulePhase"})
        EXPECT_TRUE(variants.contains(variant)) << variant;

    int started = 0, completed = 0;
    std::vector<std::string> chunks;
    for (const nlohmann::json& event : Analytics()) {
        const std::string name = event.value("event", "");
        started += name == "trackLevelStarted";
        completed += name == "trackLevelCompleted";
        if (name == "trackChunkStarted" || name == "trackChunkCompleted")
            chunks.push_back(name + " " + event["args"].value("name", "") + " " + std::to_string(event["args"].value("sequenceNumber", 0)));
    }
    // The last level is counted at its shelves' accept: its completion may not be reported yet.
    EXPECT_EQ(started, kLevels);
    EXPECT_GE(completed, kLevels - 1);
    EXPECT_LE(completed, kLevels);
    std::vector<std::string> level;
    for (const char* chunk : {"Foil 1", "Chocolate 2", "Capsule 3", "Link 4", "Sticker 5", "Location 6", "Final 6"}) {
        level.push_back(std::string("trackChunkStarted ") + chunk);
        level.push_back(std::string("trackChunkCompleted ") + chunk);
    }
    ASSERT_GE(chunks.size(), (kLevels - 1) * level.size());
    for (size_t played = 0; played + 1 < kLevels; ++played)
        ASSERT_EQ(std::vector<std::string>(chunks.begin() + played * level.size(), chunks.begin() + (played + 1) * level.size()), level)
            << "level " << played + 1;

    for (const std::string& warning : play.warnings()) EXPECT_TRUE(IsGameplayWarning(warning)) << warning;

    std::ifstream prefsFile(data.path() / "prefs.json");
    const int meshes = nlohmann::json::parse(prefsFile).value("ints", nlohmann::json::object()).value("stickersMeshIndex", -1);
    const nlohmann::json stickers = Saved("savedStickers");
    ASSERT_TRUE(stickers.is_array());
    for (const nlohmann::json& sticker : stickers) {
        const int index = sticker.value("stickerMeshIndex", -1);
        EXPECT_GE(index, 0) << sticker.dump();
        EXPECT_LT(index, meshes) << sticker.dump();
        EXPECT_TRUE(std::filesystem::exists(data.path() / "Stickers" / (std::to_string(index) + ".sticker"))) << index;
    }
}

// Seeded at global level 48 with the full-keeper rhythm and the endless flow, the play crosses
// the fiftieth level, where the next keeper opens: it is saved, its screen accepted, and the
// levels go on.
TEST_F(SelfPlayTest, TheFiftiethGlobalLevelOpensTheNextKeeperOnTheLinearRhythm) {
    std::ofstream(data.path() / "prefs.json")
        << nlohmann::json{{"floats", nlohmann::json::object()},
                          {"ints", nlohmann::json::object()},
                          {"strings", {{"levelPhase", nlohmann::json{{"m_Version", "1.0"}, {"m_Value", 48}}.dump()}}}}
               .dump();
    const auto config = data.path() / "linear.json";
    std::ofstream(config) << R"({"gameConfig":{"completeFullKeeper":1,"endlessGame":1}})";
    SelfPlayOptions options = Options(4);
    options.configFile = config.string();
    SelfPlay play(options);
    ASSERT_TRUE(play.Run()) << Report(play);
    EXPECT_EQ(Saved("levelPhase"), 52);
    const nlohmann::json keepers = Saved("shelfKeepers");
    ASSERT_TRUE(keepers.is_array());
    EXPECT_EQ(keepers.size(), 2u) << keepers.dump();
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

struct RouteCase {
    const char* setType;
    const char* capsule;
};

class SelfPlayRouteTest : public SelfPlayTest, public ::testing::WithParamInterface<RouteCase> {};

// The set route opens its set alone at level 1: the heap holds only its eggs, the level starts
// with that set's type and plays the capsule its row names.
TEST_P(SelfPlayRouteTest, TheRoutedSetIsTheFirstLevelsAndPlaysItsOwnCapsule) {
    SelfPlayOptions options = Options(1);
    options.setType = GetParam().setType;
    SelfPlay play(options);
    ASSERT_TRUE(play.Run()) << Report(play);
    ASSERT_EQ(play.lines().size(), 1u);
    EXPECT_EQ(play.lines()[0].heap, std::set<std::string>{GetParam().setType}) << play.lines()[0].Text();
    EXPECT_EQ(play.lines()[0].set, GetParam().setType);
    EXPECT_TRUE(play.lines()[0].variants.contains(GetParam().capsule)) << play.lines()[0].Text();
    int started = 0;
    for (const nlohmann::json& event : Analytics()) {
        if (event.value("event", "") != "trackLevelStarted") continue;
        ++started;
        EXPECT_EQ(event["args"].value("tag", ""), GetParam().setType);
        EXPECT_EQ(event["args"].value("level", 0), 1);
    }
    EXPECT_EQ(started, 1);
}

INSTANTIATE_TEST_SUITE_P(Sets, SelfPlayRouteTest,
                         ::testing::Values(RouteCase{"Mages", "StandartCapsulePhase/FragmentCapsulePhase"},
                                           RouteCase{"Halloween", "RocketCapsulePhase"}),
                         [](const auto& info) { return std::string(info.param.setType); });

} // namespace

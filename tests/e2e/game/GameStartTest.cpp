/*
 * Launches the game headless and judges its start-up by the log it prints and the values it leaves
 * saved. Each test goes through the fixture's Run, asserts the exit code first, and then searches
 * the captured output. The fixture's game object keeps one data folder for the whole test, so
 * values written by Save, or left by an earlier Run, are there for the next Run to start from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/LevelDrags.h"
#include "tests/support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;

// Compared as a whole with the stages read from the log, so a missing, extra or reordered stage
// fails the test.
const char* const kStages[] = {"AssetSystem loaded", "Stickers initialized", "Shaders loaded from bundle", "Shaders baked",
                               "Moravel loaded",     "Modelset preloaded",   "Rooms preloaded",            "Finish"};

// The shipped game run headless on a data folder of its own.
class GameStart : public ::testing::Test {
protected:
    engine::testing::ChildResult Run(double seconds, const std::string& script = "") {
        return game.Run({"--seconds", std::to_string(seconds)}, script);
    }
    // A key with no saved value reads as -1, so comparing with an expected level fails instead of
    // throwing.
    int Saved(const std::string& key) const { return game.Saved(key).value_or(-1); }
    void Save(const std::string& key, int value) { game.Save(key, value); }

    static std::vector<std::string> Lines(const std::string& output) {
        std::vector<std::string> lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    engine::testing::HeadlessGame game{TOYEGGS_BINARY};
};

TEST_F(GameStart, TheLoaderLogsItsStagesInOrderAndStartsTheGameWhenTheBarIsFull) {
    auto result = Run(2);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    static const std::string prefix = "[Info] [GameInit] ", elapsedAt = " [Elapsed: ";
    std::vector<std::string> stages;
    std::vector<double> elapsed;
    size_t finishLine = 0, loadedLine = 0;
    auto lines = Lines(result.output);
    for (size_t i = 0; i < lines.size(); ++i) {
        // A stage line must both begin with the prefix and carry the elapsed marker; other
        // GameInit lines are passed over. "[Info] [GameInit] Finish [Elapsed: 1.0" yields the
        // stage "Finish" and the time 1.0, as std::stod stops at the first character that isn't
        // part of the number.
        size_t at = lines[i].rfind(elapsedAt);
        if (lines[i].rfind(prefix, 0) == 0 && at != std::string::npos) {
            stages.push_back(lines[i].substr(prefix.size(), at - prefix.size()));
            elapsed.push_back(std::stod(lines[i].substr(at + elapsedAt.size())));
            if (stages.back() == "Finish") finishLine = i;
        }
        // If this line never appears, loadedLine stays 0 and can't exceed finishLine, so the order
        // check below fails too.
        if (lines[i] == "[Info] Aplication loaded") loadedLine = i;
    }
    // Fatal on a mismatch, because the checks below call elapsed.back(), which needs at least one
    // entry.
    ASSERT_EQ(stages, std::vector<std::string>(std::begin(kStages), std::end(kStages))) << result.output;
    for (size_t i = 1; i < elapsed.size(); ++i) EXPECT_GE(elapsed[i], elapsed[i - 1]) << stages[i];
    // The first wait of 0.1 s, then the bar's own fill of one second.
    EXPECT_NEAR(elapsed.back() + 0.1, 1.1, 0.05) << result.output;
    EXPECT_GT(loadedLine, finishLine) << "the first level starts after the loader";
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
    // Start-up preloads the first set's egg and its crash variant; nothing is loaded on the spot.
    EXPECT_NE(result.output.find("Loading asset: Egg_Heroes"), std::string::npos) << result.output;
    size_t variant = result.output.find("Loading asset: StandartCrashPhase");
    // A missing variant gives npos, the largest size_t, so this comparison also fails when the
    // asset was never loaded.
    EXPECT_LT(variant, result.output.find("[GameInit] Finish")) << "the crash variant is preloaded\n" << result.output;
    EXPECT_EQ(result.output.find("was not preloaded"), std::string::npos) << result.output;
    EXPECT_TRUE(fs::is_directory(game.dataDir() / "Stickers"));
}

TEST_F(GameStart, DragsThatPeelAndBreakTheEggFinishTheLevelAndTheNextStartsAtLevelTwo) {
    const auto play = engine::testing::LevelsDrags(1.5, 1, 10);
    auto result = Run(play.end + 2, play.script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(Saved("level"), 2) << result.output;
    EXPECT_EQ(Saved("levelPhase"), 2);

    // The second run has no script and reuses the same data folder, so the level can only still be
    // 2 if the start left the save intact.
    result = Run(1.5);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(Saved("level"), 2) << "a start without a touch changes nothing saved";
    EXPECT_NE(result.output.find("[GameInit] Finish"), std::string::npos);
}

TEST_F(GameStart, ADamagedRoomIndexIsNamedAndStartUpGoesOn) {
    // A value below the accepted range: the log has to name the key, the bad value and the
    // fallback 0.
    Save("activeSetRoom", -4);
    auto result = Run(1.5);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Saved value \"activeSetRoom\" is -4, outside 0 to 1000000; using 0"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("[Info] Aplication loaded"), std::string::npos) << result.output;
    // The fallback applies to the running game only; the stored value stays -4, and a dropped key
    // would read as -1 and fail here.
    EXPECT_EQ(Saved("activeSetRoom"), -4) << "nothing saved is lost";
}

} // namespace

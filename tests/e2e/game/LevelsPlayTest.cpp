#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/LevelDrags.h"
#include "tests/support/HeadlessGame.h"

namespace {

// The shipped game played headless as a player would: the mouse peels each egg's foil, sweeps
// the mallet over it until it breaks, holds the capsule open, drags each part of the toy onto
// it, puts three stickers on it, carries the toy into its room and presses Next, and the levels follow one another.
class LevelsPlayTest : public ::testing::Test {
protected:
    // Where each of `texts` is found in `output`, in turn, each after the one before; npos
    // from the first one missing on.
    static std::vector<size_t> InTurn(const std::string& output, const std::vector<std::string>& texts) {
        std::vector<size_t> at;
        size_t from = 0;
        for (const std::string& text : texts) {
            size_t found = from == std::string::npos ? std::string::npos : output.find(text, from);
            at.push_back(found);
            from = found == std::string::npos ? found : found + text.size();
        }
        return at;
    }

    // Where the save line "Save:  v. <version> level = <level>" starts, or npos.
    static size_t SavedLevelLine(const std::string& output, int level) {
        const std::string head = "Save:  v. ", tail = " level = " + std::to_string(level);
        std::istringstream lines(output);
        size_t at = 0;
        for (std::string line; std::getline(lines, line); at += line.size() + 1) {
            const size_t start = line.find(head);
            if (start == std::string::npos || !line.ends_with(tail)) continue;
            const std::string version = line.substr(start + head.size(), line.size() - tail.size() - start - head.size());
            if (!version.empty() && version.find_first_not_of("0123456789.") == std::string::npos) return at + start;
        }
        return std::string::npos;
    }

    std::vector<nlohmann::json> Analytics() const {
        std::vector<nlohmann::json> events;
        std::ifstream in(game.dataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) events.push_back(nlohmann::json::parse(line));
        return events;
    }

    engine::testing::HeadlessGame game{TOYEGGS_BINARY};
};

// The four levels bring the hinged, fragment, voxel and rocket capsules in turn; the rocket opens
// only through its launch, so a fifth level proves it flew.
TEST_F(LevelsPlayTest, DragsPlayFourLevelsThroughAndTheLevelsFollowEachOther) {
    const auto play = engine::testing::LevelsDrags(1.5, 4, 10);
    auto result = game.Run({"--seconds", std::to_string(play.end + 2)}, play.script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;

    const std::vector<std::string> steps{"foil chunk start",    "close chunk", "chocolate chunk start", "close chunk",
                                         "capsule chunk start", "chunk close", "link chunk start",      "close chunk",
                                         "sticker chunk start", "close chunk", "close chunk"};
    std::vector<std::string> levels;
    for (int level = 0; level < 4; ++level) levels.insert(levels.end(), steps.begin(), steps.end());
    for (size_t at : InTurn(result.output, levels)) EXPECT_NE(at, std::string::npos) << result.output;
    size_t previous = 0;
    for (int level = 2; level <= 5; ++level) {
        const size_t saved = SavedLevelLine(result.output, level);
        ASSERT_NE(saved, std::string::npos) << "level " << level << "\n" << result.output;
        EXPECT_LT(previous, saved) << "level " << level;
        previous = saved;
    }

    // "Foil" 1, "Chocolate" 2, "Capsule" 3, "Link" 4, "Sticker" 5 and "Location" 6, each started and completed
    // once per level.
    std::vector<std::string> chunks;
    for (const nlohmann::json& event : Analytics()) {
        const std::string name = event.value("event", "");
        if (name != "trackChunkStarted" && name != "trackChunkCompleted") continue;
        chunks.push_back(name + " " + event["args"].value("name", "") + " " +
                         std::to_string(event["args"].value("sequenceNumber", 0)));
    }
    const std::vector<std::string> level{"trackChunkStarted Foil 1",      "trackChunkCompleted Foil 1",
                                         "trackChunkStarted Chocolate 2", "trackChunkCompleted Chocolate 2",
                                         "trackChunkStarted Capsule 3",   "trackChunkCompleted Capsule 3",
                                         "trackChunkStarted Link 4",      "trackChunkCompleted Link 4",
                                         "trackChunkStarted Sticker 5",   "trackChunkCompleted Sticker 5",
                                         "trackChunkStarted Location 6",  "trackChunkCompleted Location 6"};
    ASSERT_GE(chunks.size(), 4 * level.size());
    for (size_t played = 0; played < 4; ++played)
        EXPECT_EQ(std::vector<std::string>(chunks.begin() + played * level.size(), chunks.begin() + (played + 1) * level.size()),
                  level)
            << "level " << played + 1;

    nlohmann::json tutorials = game.SavedValue("tutorials");
    ASSERT_TRUE(tutorials.is_object()) << tutorials.dump();
    for (const char* flag : {"foilEggShowed", "crashEggShowed", "openCapsuleShowed", "linkModelShowed", "stickModelShowed",
                             "locationDragShowed"})
        EXPECT_EQ(tutorials.value(flag, false), true) << flag << " " << tutorials.dump();
}

} // namespace

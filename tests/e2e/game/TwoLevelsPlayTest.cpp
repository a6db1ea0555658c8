#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/FoilDrags.h"
#include "tests/support/HeadlessGame.h"

namespace {

// The shipped game played headless as a player would: the mouse peels each egg's foil and sweeps
// the mallet over it until it breaks, and the levels follow one another.
class TwoLevelsPlayTest : public ::testing::Test {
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

TEST_F(TwoLevelsPlayTest, DragsPeelAndBreakTwoEggsAndTheLevelsFollowEachOther) {
    auto result = game.Run({"--seconds", "90"}, engine::testing::LevelDrags(1.5, 87));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;

    for (size_t at : InTurn(result.output, {"foil chunk start", "close chunk", "chocolate chunk start", "close chunk",
                                            "foil chunk start", "close chunk", "chocolate chunk start", "close chunk"}))
        EXPECT_NE(at, std::string::npos) << result.output;
    const size_t second = SavedLevelLine(result.output, 2), third = SavedLevelLine(result.output, 3);
    ASSERT_NE(second, std::string::npos) << result.output;
    ASSERT_NE(third, std::string::npos) << result.output;
    EXPECT_LT(second, third);

    // The "Foil" chunk, number 1, then the "Chocolate" chunk, number 2, started and completed
    // once per level.
    std::vector<std::string> chunks;
    for (const nlohmann::json& event : Analytics()) {
        const std::string name = event.value("event", "");
        if (name != "trackChunkStarted" && name != "trackChunkCompleted") continue;
        chunks.push_back(name + " " + event["args"].value("name", "") + " " +
                         std::to_string(event["args"].value("sequenceNumber", 0)));
    }
    const std::vector<std::string> level{"trackChunkStarted Foil 1", "trackChunkCompleted Foil 1",
                                         "trackChunkStarted Chocolate 2", "trackChunkCompleted Chocolate 2"};
    ASSERT_GE(chunks.size(), 2 * level.size());
    EXPECT_EQ(std::vector<std::string>(chunks.begin(), chunks.begin() + 4), level);
    EXPECT_EQ(std::vector<std::string>(chunks.begin() + 4, chunks.begin() + 8), level);

    nlohmann::json tutorials = game.SavedValue("tutorials");
    ASSERT_TRUE(tutorials.is_object()) << tutorials.dump();
    EXPECT_EQ(tutorials.value("crashEggShowed", false), true) << tutorials.dump();
    EXPECT_EQ(tutorials.value("foilEggShowed", false), true) << tutorials.dump();
}

} // namespace

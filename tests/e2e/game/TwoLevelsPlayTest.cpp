#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/CrashDrags.h"
#include "tests/support/HeadlessGame.h"

namespace {

// The shipped game played headless as a player would: the mouse sweeps the mallet over each
// egg until it breaks, and the levels follow one another.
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

TEST_F(TwoLevelsPlayTest, DragsBreakTwoEggsAndTheLevelsFollowEachOther) {
    auto result = game.Run({"--seconds", "48"}, engine::testing::CrashDrags(1.5, 45));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;

    for (size_t at : InTurn(result.output, {"chocolate chunk start", "close chunk", "chocolate chunk start", "close chunk"}))
        EXPECT_NE(at, std::string::npos) << result.output;
    const size_t second = SavedLevelLine(result.output, 2), third = SavedLevelLine(result.output, 3);
    ASSERT_NE(second, std::string::npos) << result.output;
    ASSERT_NE(third, std::string::npos) << result.output;
    EXPECT_LT(second, third);

    // The "Chocolate" chunk, number 2, started and completed once per level.
    std::vector<std::string> chunks;
    for (const nlohmann::json& event : Analytics()) {
        const std::string name = event.value("event", "");
        if (name != "trackChunkStarted" && name != "trackChunkCompleted") continue;
        EXPECT_EQ(event["args"].value("name", ""), "Chocolate") << event.dump();
        EXPECT_EQ(event["args"].value("sequenceNumber", 0), 2) << event.dump();
        chunks.push_back(name);
    }
    ASSERT_GE(chunks.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(chunks.begin(), chunks.begin() + 4),
              (std::vector<std::string>{"trackChunkStarted", "trackChunkCompleted", "trackChunkStarted", "trackChunkCompleted"}));

    nlohmann::json tutorials = game.SavedValue("tutorials");
    ASSERT_TRUE(tutorials.is_object()) << tutorials.dump();
    EXPECT_EQ(tutorials.value("crashEggShowed", false), true) << tutorials.dump();
}

} // namespace

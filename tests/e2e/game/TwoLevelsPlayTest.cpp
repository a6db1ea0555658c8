#include <gtest/gtest.h>

#include <fstream>
#include <regex>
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
    std::smatch second, third;
    const std::regex level2(R"(Save:  v\. [0-9][0-9.]* level = 2\n)"), level3(R"(Save:  v\. [0-9][0-9.]* level = 3\n)");
    ASSERT_TRUE(std::regex_search(result.output, second, level2)) << result.output;
    ASSERT_TRUE(std::regex_search(result.output, third, level3)) << result.output;
    EXPECT_LT(second.position(), third.position());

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

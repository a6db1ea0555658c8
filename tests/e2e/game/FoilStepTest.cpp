#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ChoiceDrags.h"
#include "tests/support/LevelDrags.h"
#include "tests/support/HeadlessGame.h"

namespace {


// The first step of every level played headless: the wrapping peeled by a slow drag on the front
// and a flick on the back, then the chocolate egg broken.
class FoilStepTest : public ::testing::Test {
protected:
    // When the loader starts the game, and with it the first level's choice.
    static constexpr double kGameStart = 1.1;

    // The first level played through.
    engine::testing::ChildResult Play() {
        const auto play = engine::testing::LevelsDrags(1.5, 1, 10);
        return game.Run({"--seconds", std::to_string(play.end + 2)}, play.script);
    }

    // Where each of `texts` is found in `output`, each after the one before; npos from the first
    // one missing on.
    static std::vector<size_t> InTurn(const std::string& output, const std::vector<std::string>& texts) {
        std::vector<size_t> at;
        size_t from = 0;
        for (const std::string& text : texts) {
            const size_t found = from == std::string::npos ? from : output.find(text, from);
            at.push_back(found);
            from = found == std::string::npos ? found : found + text.size();
        }
        return at;
    }

    // The analytics events of `names`, in the order they were sent.
    std::vector<nlohmann::json> Events(const std::vector<std::string>& names) const {
        std::vector<nlohmann::json> events;
        std::ifstream in(game.dataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            nlohmann::json event = nlohmann::json::parse(line);
            for (const std::string& name : names)
                if (event.value("event", "") == name) events.push_back(event);
        }
        return events;
    }

    engine::testing::HeadlessGame game{TOYEGGS_BINARY};
};

TEST_F(FoilStepTest, PeelingBothPacksStartsTheLevelAndGoesOnToTheCrashStep) {
    auto result = Play();
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
    for (size_t at : InTurn(result.output, {"level started Heroes, 1", "foil chunk start", "close chunk",
                                            "chocolate chunk start", "close chunk"}))
        EXPECT_NE(at, std::string::npos) << result.output;
    EXPECT_EQ(game.Saved("level"), 2) << result.output;

    const auto started = Events({"trackLevelStarted"});
    ASSERT_GE(started.size(), 1u);
    EXPECT_EQ(started[0]["args"].value("tag", ""), "Heroes") << "the chosen egg's set";
    EXPECT_EQ(started[0]["args"].value("level", 0), 1);

    std::vector<std::string> chunks;
    for (const nlohmann::json& event : Events({"trackChunkStarted", "trackChunkCompleted"}))
        chunks.push_back(event.value("event", "") + " " + event["args"].value("name", "") + " " +
                         std::to_string(event["args"].value("sequenceNumber", 0)));
    ASSERT_GE(chunks.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(chunks.begin(), chunks.begin() + 4),
              (std::vector<std::string>{"trackChunkStarted Foil 1", "trackChunkCompleted Foil 1",
                                        "trackChunkStarted Chocolate 2", "trackChunkCompleted Chocolate 2"}));

    nlohmann::json tutorials = game.SavedValue("tutorials");
    ASSERT_TRUE(tutorials.is_object()) << tutorials.dump();
    EXPECT_EQ(tutorials.value("foilEggShowed", false), true) << tutorials.dump();
}

// The banner is asked for by the foil step's start, once an egg is chosen, from the third global
// level on.
TEST_F(FoilStepTest, TheBannerIsRequestedFromTheThirdGlobalLevel) {
    std::string choice;
    const double accept = engine::testing::ChoiceDrags(choice, kGameStart + engine::testing::kFirstHeapSettled);
    for (int level : {2, 3}) {
        game.Save("levelPhase", level);
        auto result = game.Run({"--seconds", std::to_string(accept + 1.5)}, choice);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find("level started Heroes, " + std::to_string(level)), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find("Moravel: banner shown") != std::string::npos, level == 3) << result.output;
    }
}

} // namespace

#include <gtest/gtest.h>

#include <string>

#include "tests/support/HeadlessGame.h"

namespace {

// The game itself, headless on its shipped data: start-up preloads the first set's egg, the
// level's stand-in phase shows it and a tap finishes the level.
class StandInRunTest : public ::testing::Test {
protected:
    engine::testing::ChildResult Run(long frames, const std::string& script) {
        return game.Run({"--frames", std::to_string(frames)}, script);
    }

    engine::testing::HeadlessGame game{TOYEGGS_BINARY};
};

TEST_F(StandInRunTest, TheStandInShowsThePreloadedEggAndATapFinishesTheLevel) {
    // The game starts at about 1.1 s; the tap comes after.
    auto result = Run(120, "1.50 down -1 270 480\n1.55 up -1 270 480\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Getting resources from asset: Egg_Heroes, loading status: Completed"), std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("was not preloaded"), std::string::npos) << result.output;
    EXPECT_EQ(game.Saved("level"), 2);
}

// The stand-in reads the tap of the frame it plays in, not one made while the game loaded.
TEST_F(StandInRunTest, ATapDuringStartUpFinishesNothing) {
    auto result = Run(120, "0.50 down -1 270 480\n0.55 up -1 270 480\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Aplication loaded"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find(" level = "), std::string::npos) << result.output;
}

} // namespace

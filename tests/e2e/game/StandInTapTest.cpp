#include <gtest/gtest.h>

#include <string>

#include "tests/support/HeadlessGame.h"

namespace {

struct TapCase {
    const char* name;
    const char* script;
};

// The whole game headless: the loader, the level road, the stand-in phase framed from its view
// under the tap overlay, and a scripted touch that the touch hub hands to it.
class StandInTapTest : public ::testing::TestWithParam<TapCase> {
protected:
    engine::testing::ChildResult Run(long frames, const std::string& script) {
        return game.Run({"--frames", std::to_string(frames)}, script);
    }

    engine::testing::HeadlessGame game{TOYEGGS_BINARY};
};

// The game starts at about 1.1 s and its loading screen goes 0.25 s later; the touches come
// after, while the camera still flies (1.5 s) or once it has arrived (2 s).
TEST_P(StandInTapTest, ATouchOnTheEggEndsTheLevelAndTheSavedLevelRises) {
    auto result = Run(150, GetParam().script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Save:  v. "), std::string::npos) << result.output;
    EXPECT_EQ(game.Saved("level"), 2) << result.output;
}

INSTANTIATE_TEST_SUITE_P(Touches, StandInTapTest,
                         ::testing::Values(TapCase{"FingerAfterTheFlight", "2.00 down 0 270 560\n2.05 up 0 270 560\n"},
                                           TapCase{"MouseDuringTheFlight", "1.50 down -1 270 480\n1.55 up -1 270 480\n"},
                                           TapCase{"SwipeAcrossTheEgg", "2.00 drag 0 150 560 390 560 0.3 6\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// No touch, no level: the phase waits for the player however long it plays.
TEST_F(StandInTapTest, WithoutATouchTheLevelStaysWhereItWas) {
    auto result = Run(240, "# nothing\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Aplication loaded"), std::string::npos) << result.output;
    EXPECT_NE(game.Saved("level"), 2) << result.output;
}

} // namespace

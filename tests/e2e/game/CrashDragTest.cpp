#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/LevelDrags.h"
#include "tests/support/HeadlessGame.h"

namespace {

struct DragCase {
    const char* name;
    double start;
    int pointer;
};

// The whole game headless: the loader, the level road, the foil peeled off, the crash step framed
// from its view, and scripted drags that the touch hub hands to it, sweeping the mallet over the
// egg, then the level played to its end. Ten seconds of sweeps break one egg (about six are
// needed); the run ends two seconds after the level, too soon for the next one to end as well.
class CrashDragTest : public ::testing::TestWithParam<DragCase> {
protected:
    engine::testing::ChildResult Run(long frames, const std::string& script) {
        return game.Run({"--frames", std::to_string(frames)}, script);
    }

    engine::testing::HeadlessGame game{TOYEGGS_BINARY};
};

// The game starts at about 1.1 s and its loading screen goes 0.25 s later; the peel comes after,
// while the camera still flies (1.5 s) or once it has arrived (2 s), and the sweeps once the
// crash step has begun.
TEST_P(CrashDragTest, DragsOverTheEggBreakItEndTheLevelAndTheSavedLevelRises) {
    const DragCase& drag = GetParam();
    const auto play = engine::testing::LevelsDrags(drag.start, 1, 10, drag.pointer);
    auto result = Run(std::lround((play.end + 2) * 60), play.script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Save:  v. "), std::string::npos) << result.output;
    EXPECT_EQ(game.Saved("level"), 2) << result.output;
}

INSTANTIATE_TEST_SUITE_P(Drags, CrashDragTest,
                         ::testing::Values(DragCase{"FingerAfterTheFlight", 2.0, 0}, DragCase{"MouseDuringTheFlight", 1.5, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// No touch, no level: the step waits for the player however long it plays.
TEST_F(CrashDragTest, WithoutATouchTheLevelStaysWhereItWas) {
    auto result = Run(240, "# nothing\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Aplication loaded"), std::string::npos) << result.output;
    EXPECT_NE(game.Saved("level"), 2) << result.output;
}

} // namespace

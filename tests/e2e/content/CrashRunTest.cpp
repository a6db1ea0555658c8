#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/templates/ChocolateShellTemplate.h"
#include "engine/math/Color.h"
#include "tests/support/ChoiceDrags.h"
#include "tests/support/CrashDrags.h"
#include "tests/support/FoilDrags.h"
#include "tests/support/LevelDrags.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ShotRun.h"

namespace {

using engine::Color;
using engine::testing::Distance;
using engine::testing::PixelAt;

// The game itself, headless on its shipped data: start-up preloads the first set's egg and the
// crash variant, the level's crash step shows the chocolate egg, and drags break it.
class CrashRunTest : public ::testing::Test {
protected:
    engine::testing::ChildResult Run(long frames, const std::string& script, std::vector<std::string> more = {}) {
        std::vector<std::string> arguments{"--frames", std::to_string(frames)};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return game.Run(arguments, script);
    }

    engine::testing::HeadlessGame game{TOYEGGS_BINARY};
};

TEST_F(CrashRunTest, TheCrashStepComesFromWhatStartUpPreloadedAndDragsFinishTheLevel) {
    // The game starts at about 1.1 s; the drags come after.
    const auto play = engine::testing::LevelsDrags(1.5, 1, 10);
    auto result = Run(std::lround((play.end + 2) * 60), play.script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Loading asset: Egg_Heroes"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Loading asset: StandartFoilPhase"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Loading asset: StandartCrashPhase"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("was not preloaded"), std::string::npos) << result.output;
    EXPECT_EQ(game.Saved("level"), 2);
}

// The crash step reads the drags of the frames it plays in, not ones made while the game loaded.
TEST_F(CrashRunTest, DragsDuringStartUpBreakNothing) {
    auto result = Run(180, engine::testing::CrashDrags(0.2, 0.8));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Aplication loaded"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find(" level = "), std::string::npos) << result.output;
}

// An egg chosen and its foil peeled, then untouched for two seconds of the crash step: the whole egg stands in the
// middle of the portrait screen, about half its width of milk chocolate (lit or in the toon
// shadow).
TEST_F(CrashRunTest, OnceThePeelIsDoneTheCrashStepHasTheEggInItsScreenshot) {
    const std::string shot = (game.dataDir() / "egg.png").string();
    // The game starts at about 1.1 s with the choice; the peel once the chosen egg is wrapped.
    std::string script;
    const double accept = engine::testing::ChoiceDrags(script, 1.1 + engine::testing::kFirstHeapSettled);
    const double peel = accept + engine::testing::kFoilAfterAccept + 0.4;
    script += engine::testing::FoilDrags(peel);
    auto result = Run(std::lround((peel + engine::testing::kFoilStepSeconds + 2) * 60), script, {"--screenshot", shot});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    ASSERT_NE(result.output.find("chocolate chunk start"), std::string::npos) << result.output;
    engine::ImageData image = engine::testing::ReadShot(shot);
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    const Color chocolate = ChocolateShellTemplate::kMilkChocolate;
    const Color shadowed = chocolate * Color(0.74f, 0.70f, 0.90f, 1);
    int left = image.width, right = -1, count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            Color c = PixelAt(image, x, y);
            auto near = [&c](Color to) { return Distance(c, to) < 0.08f; };
            if (!near(chocolate) && !near(shadowed)) continue;
            ++count;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    EXPECT_GT(count, image.width * image.height / 20) << "hardly any chocolate on screen";
    EXPECT_NEAR((left + right) / 2.0, image.width / 2.0, 30);
    EXPECT_GT(right - left, image.width * 2 / 5);
    EXPECT_LT(right - left, image.width * 4 / 5);
}

} // namespace

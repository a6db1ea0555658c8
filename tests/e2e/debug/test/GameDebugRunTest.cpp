#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/render/ImageData.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ShotRun.h"

namespace {

// Headless runs of the console toggle with scripted input, photographed at their last frame.
class GameDebugRun : public engine::testing::ShotRun {
protected:
    // The screenshot after `frames` frames of the script, or an image with an error.
    engine::ImageData Shot(const std::string& script, int frames) {
        std::string scriptPath = Path("input.txt");
        std::string shotPath = Path("shot.png");
        std::ofstream(scriptPath) << script;
        auto result = engine::testing::RunChild(GAME_DEBUG_RUNNER, {"--headless", "--frames", std::to_string(frames),
                                                                    "--input", scriptPath, "--screenshot", shotPath});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return engine::testing::ReadShot(shotPath);
    }

    // Of the rows [top, bottom) counted from the top, the share of pixels unlike the backdrop
    // (the top-left pixel, which the console never covers).
    static double ShareCovered(const engine::ImageData& image, int top, int bottom) {
        auto at = [&](int x, int y) { return image.pixels.data() + (static_cast<size_t>(image.height - 1 - y) * image.width + x) * 4; };
        const uint8_t* backdrop = at(0, 0);
        long covered = 0, all = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width; ++x, ++all) {
                const uint8_t* p = at(x, y);
                int difference = std::abs(p[0] - backdrop[0]) + std::abs(p[1] - backdrop[1]) + std::abs(p[2] - backdrop[2]);
                if (difference > 12) ++covered;
            }
        return static_cast<double>(covered) / all;
    }
};

TEST_F(GameDebugRun, KeyCOpensTheConsoleOverTheBottomHalfAndASecondPressClosesIt) {
    engine::ImageData open = Shot("0.2 key c\n0.3 keyup c\n", 40);
    ASSERT_TRUE(open.ok()) << open.error;
    ASSERT_EQ(open.height, 960);
    EXPECT_LT(ShareCovered(open, 0, 470), 0.001);
    EXPECT_GT(ShareCovered(open, 490, 960), 0.9);

    engine::ImageData closed = Shot("0.2 key c\n0.3 keyup c\n0.4 key c\n0.5 keyup c\n", 40);
    ASSERT_TRUE(closed.ok()) << closed.error;
    EXPECT_LT(ShareCovered(closed, 0, 960), 0.001);
}

TEST_F(GameDebugRun, ThreeFingersHeldASecondOpenTheConsole) {
    const std::string fingers = "0.1 down 0 100 300\n0.1 down 1 270 300\n0.1 down 2 440 300\n";
    EXPECT_LT(ShareCovered(Shot(fingers, 50), 490, 960), 0.001) << "not before a second has passed";
    EXPECT_GT(ShareCovered(Shot(fingers, 70), 490, 960), 0.9);
}

} // namespace

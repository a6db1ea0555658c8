#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/math/Color.h"
#include "engine/render/ImageData.h"
#include "tests/scenes/RenderTestScene.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ShotRun.h"

using engine::Color;
using engine::ImageData;
using engine::testing::Distance;
using engine::testing::PixelAt;
using engine::testing::ReadShot;
using engine::testing::RenderTestScene;
using engine::testing::RunChild;
using engine::testing::SampledColours;

namespace {

namespace fs = std::filesystem;

class RenderScene : public engine::testing::ShotRun {
protected:
    // How far a colour lies from the blend between two others.
    static float DistanceToBlend(Color c, Color a, Color b) {
        float best = 1;
        for (int i = 0; i <= 100; ++i) best = std::min(best, Distance(c, Color::Lerp(a, b, i / 100.0f)));
        return best;
    }
};

TEST_F(RenderScene, TheScreenshotShowsTheToonEggOnItsPedestalBeforeThePastelBackdrop) {
    std::string shot = Path("egg.png");
    auto result = RunChild(RENDER_SCENE_RUNNER, {"--headless", "--frames", "40", "--screenshot", shot});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Screenshot written to " + shot + " (540x960)"), std::string::npos) << result.output;

    ImageData image = ReadShot(shot);
    ASSERT_TRUE(image.ok()) << image.error;
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);

    EXPECT_GT(SampledColours(image), 500u) << "the picture is nearly blank";

    for (auto [x, y] : {std::pair{3, 3}, {536, 3}, {3, 956}, {536, 956}}) {
        Color corner = PixelAt(image, x, y);
        EXPECT_LT(DistanceToBlend(corner, RenderTestScene::kBackdropBottom, RenderTestScene::kBackdropTop), 0.05f)
            << "corner " << x << "," << y << " is " << corner;
    }
    // The front of the egg, lit from the upper left, shows its own colour; the egg is upright
    // in the middle with its band above the centre and the lilac pedestal below.
    EXPECT_LT(Distance(PixelAt(image, 270, 480), RenderTestScene::kEggColor), 0.08f) << PixelAt(image, 270, 480);
    EXPECT_LT(Distance(PixelAt(image, 270, 200), RenderTestScene::kEggColor), 0.12f) << PixelAt(image, 270, 200);
    EXPECT_LT(Distance(PixelAt(image, 270, 350), Color(1, 0.86f, 0.36f)), 0.08f) << PixelAt(image, 270, 350);
    EXPECT_LT(Distance(PixelAt(image, 100, 740), Color(0.74f, 0.64f, 0.96f)), 0.08f) << PixelAt(image, 100, 740);
}

TEST_F(RenderScene, TheSameRunDrawsTheSamePicture) {
    auto first = RunChild(RENDER_SCENE_RUNNER, {"--headless", "--frames", "25", "--screenshot", Path("a.png")});
    auto second = RunChild(RENDER_SCENE_RUNNER, {"--headless", "--frames", "25", "--screenshot", Path("b.png")});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(ReadShot(Path("a.png")).pixels, ReadShot(Path("b.png")).pixels);
}

TEST_F(RenderScene, HeadlessRunsWithoutAScreenshotDrawNothing) {
    auto result = RunChild(RENDER_SCENE_RUNNER, {"--headless", "--frames", "30"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("Renderer:"), std::string::npos) << result.output;
}

TEST_F(RenderScene, FailuresToDrawAreReportedWithAnExitCode) {
    // No video driver for a window. The child takes the first of duplicate variables, so the
    // one this test runs with must go first.
    const char* inherited = std::getenv("SDL_VIDEODRIVER");
    std::string kept = inherited ? inherited : "";
    unsetenv("SDL_VIDEODRIVER");
    auto windowed = RunChild(RENDER_SCENE_RUNNER, {}, {"SDL_VIDEODRIVER=no-such-driver"});
    if (inherited) setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    EXPECT_EQ(windowed.exitCode, 3) << windowed.output;
    EXPECT_NE(windowed.output.find("Cannot draw the game: SDL video did not start"), std::string::npos)
        << windowed.output;

    // A screenshot that cannot be written, refused before the run: its folder would sit inside a file.
    std::ofstream(Path("file")) << "not a folder";
    auto unwritable = RunChild(RENDER_SCENE_RUNNER, {"--headless", "--frames", "2", "--screenshot", Path("file/shot.png")});
    EXPECT_EQ(unwritable.exitCode, 2) << unwritable.output;
    EXPECT_EQ(unwritable.output.find("Screenshot written"), std::string::npos) << unwritable.output;

    auto noFrame = RunChild(RENDER_SCENE_RUNNER, {"--headless", "--frames", "0", "--screenshot", Path("none.png")});
    EXPECT_EQ(noFrame.exitCode, 1) << noFrame.output;
    EXPECT_NE(noFrame.output.find("no frame was drawn"), std::string::npos) << noFrame.output;
    EXPECT_FALSE(fs::exists(Path("none.png")));
}

} // namespace

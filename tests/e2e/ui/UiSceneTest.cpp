/*
 * Runs the UI test scene as a child process and checks it in two ways: a screenshot is sampled at
 * points worked out from the scene's own layout constants, and scripted taps are judged by the
 * lines the scene logs. Layout points are in canvas units and go through TopLeftPixel before they
 * are used as pixels or tap positions. The last test repeats both taps with the raycaster off and
 * expects silence.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/ImageData.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ShotRun.h"
#include "tests/ui/UiTestScreen.h"

using engine::Color;
using engine::ImageData;
using engine::Vector2;
using engine::testing::Distance;
using engine::testing::ReadShot;
using engine::testing::RunChild;
using engine::testing::UiTestScreen;

namespace {

// Pixels from the top-left of the default 540x960 screen, of a point in canvas units.
Vector2 TopLeftPixel(Vector2 canvasPoint) { return {270 + canvasPoint.x / 2, 480 - canvasPoint.y / 2}; }

// Continues after the whole match, so matches do not overlap. The part must not be empty, or the
// search would never move forward.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class UiScene : public engine::testing::ShotRun {
protected:
    // A mouse tap at a canvas point, half a second in.
    std::string TapScript(Vector2 canvasPoint) {
        // Canvas units run from the centre with y upwards, at two to a pixel: (100, 200) becomes
        // pixel (320, 380).
        Vector2 at = TopLeftPixel(canvasPoint);
        std::string path = Path("tap.txt");
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before the child opens it.
        std::ofstream(path) << "0.50 down -1 " << at.x << " " << at.y << "\n0.60 up -1 " << at.x << " " << at.y << "\n";
        return path;
    }

    // Takes a point as TopLeftPixel returns it and drops the fraction, so 115.5 reads column 115.
    static Color PixelAt(const ImageData& image, Vector2 topLeft) {
        return engine::testing::PixelAt(image, static_cast<int>(topLeft.x), static_cast<int>(topLeft.y));
    }
};

TEST_F(UiScene, TheScreenshotShowsTheButtonTheHalfFilledBarAndTheTitle) {
    std::string shot = Path("ui.png");
    auto result = RunChild(UI_SCENE_RUNNER, {"--headless", "--frames", "10", "--screenshot", shot});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    ImageData image = ReadShot(shot);
    ASSERT_TRUE(image.ok()) << image.error;
    // The pixel conversion assumes this size, so a different one stops the test before any sample
    // is taken.
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);

    // Three pixels in from two opposite corners, where nothing should cover the background.
    EXPECT_LT(Distance(PixelAt(image, {3, 3}), UiTestScreen::kBackground), 0.02f);
    EXPECT_LT(Distance(PixelAt(image, {536, 956}), UiTestScreen::kBackground), 0.02f);
    // The button's middle, between its letters.
    EXPECT_LT(Distance(PixelAt(image, TopLeftPixel(UiTestScreen::kButtonCentre + Vector2(-230, 0))), UiTestScreen::kButton),
              0.02f);
    // The bar is filled on its left half only.
    Vector2 bar = UiTestScreen::kBarCentre, half = UiTestScreen::kBarSize * 0.5f;
    // The middle of each half: a quarter of the bar's width to either side of its centre.
    EXPECT_LT(Distance(PixelAt(image, TopLeftPixel(bar + Vector2(-half.x * 0.5f, 0))), UiTestScreen::kFill), 0.02f);
    EXPECT_LT(Distance(PixelAt(image, TopLeftPixel(bar + Vector2(half.x * 0.5f, 0))), UiTestScreen::kTrack), 0.02f);
    // One hundredth of the bar's width to either side of the centre, which pins the fill's edge to
    // the middle; the samples above would also pass at 40 percent.
    EXPECT_LT(Distance(PixelAt(image, TopLeftPixel(bar + Vector2(-half.x * 0.02f, 0))), UiTestScreen::kFill), 0.02f);
    EXPECT_LT(Distance(PixelAt(image, TopLeftPixel(bar + Vector2(half.x * 0.02f, 0))), UiTestScreen::kTrack), 0.02f);

    // The title's two lines hold dark ink and pink ink.
    int dark = 0, pink = 0;
    Vector2 title = TopLeftPixel(UiTestScreen::kTitleCentre);
    // 80 pixels up and down is 160 canvas units each way, room for both lines.
    for (int y = static_cast<int>(title.y) - 80; y < title.y + 80; ++y) {
        for (int x = 20; x < 520; ++x) {
            Color c = PixelAt(image, {static_cast<float>(x), static_cast<float>(y)});
            // Dark needs red below 0.5 while the pink has full red, so no pixel counts as both.
            // Blended edge pixels may count as neither, which is why only a minimum is asked for.
            if (c.r < 0.5f && c.g < 0.4f) ++dark;
            if (Distance(c, Color::FromBytes(0xFF, 0x5C, 0x8A)) < 0.08f) ++pink;
        }
    }
    EXPECT_GT(dark, 300);
    EXPECT_GT(pink, 300);
}

// The run has to outlast the release at 0.60 s for the click to be complete.
TEST_F(UiScene, AScriptedClickOnTheButtonCallsItsListenerOnce) {
    auto result = RunChild(UI_SCENE_RUNNER, {"--headless", "--frames", "60", "--input", TapScript(UiTestScreen::kButtonCentre)});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(Count(result.output, "UI test: button clicked"), 1) << result.output;
    // The shorter text matches any line the hub logs, not just its click.
    EXPECT_EQ(Count(result.output, "UI test: hub"), 0) << result.output;
}

// The reverse of the test above: a tap that hits no element must reach the hub, once, and leave
// the button alone.
TEST_F(UiScene, AClickWhereNoElementIsGoesToTheHub) {
    auto result = RunChild(UI_SCENE_RUNNER, {"--headless", "--frames", "60", "--input", TapScript(UiTestScreen::kEmptySpot)});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(Count(result.output, "UI test: hub clicked"), 1) << result.output;
    EXPECT_EQ(Count(result.output, "UI test: button clicked"), 0) << result.output;
}

// The two tests above show that these same taps do log a click with the raycaster on, which gives
// the zero counts here their meaning.
TEST_F(UiScene, WithTheRaycasterOffNeitherTheButtonNorTheHubGetsAClick) {
    for (Vector2 spot : {UiTestScreen::kButtonCentre, UiTestScreen::kEmptySpot}) {
        // Each spot gets a child of its own, and TapScript rewrites the same tap.txt for it.
        auto result = RunChild(UI_SCENE_RUNNER, {"--raycaster-off", "--headless", "--frames", "60", "--input", TapScript(spot)});
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(Count(result.output, "UI test: button clicked"), 0) << result.output;
        EXPECT_EQ(Count(result.output, "UI test: hub"), 0) << result.output;
    }
}

} // namespace

/*
 * Takes screenshots of a tutorial overlay, chosen through an environment variable, after a set
 * number of frames and checks them by colour. White pixels below the hint panel stand for the
 * glove: their number shows that it is there, and the shift of their mean x between two shots
 * shows that it moves.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ShotRun.h"

namespace {

using engine::Color;
using engine::ImageData;
using engine::testing::PixelAt;

// Where the glove's white shows in a shot, below the hint panel: how much, and its middle.
struct Glove {
    int pixels = 0;
    // In pixels from the left edge; stays 0 when no white was found, so check pixels first.
    float meanX = 0;
};

class TutorialShotTest : public engine::testing::ShotRun {
protected:
    // The overlay after `frames` frames at 60 per second.
    ImageData Shot(const std::string& overlay, int frames) {
        // The frame count in the file name keeps two shots of one overlay apart.
        return TakeShot(TUTORIAL_SHOT_RUNNER, {"--frames", std::to_string(frames)}, overlay + std::to_string(frames) + ".png",
                        {"TOYEGGS_TUTORIAL=" + overlay});
    }

    static bool White(Color c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.93f; }

    static Glove GloveBelowThePanel(const ImageData& image) {
        Glove glove;
        // Starts at row 320 because the panel above is white too and would be counted.
        for (int y = 320; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (White(PixelAt(image, x, y))) {
                    ++glove.pixels;
                    glove.meanX += static_cast<float>(x);
                }
        // Until here meanX holds the sum; the test avoids dividing by zero.
        if (glove.pixels) glove.meanX /= static_cast<float>(glove.pixels);
        return glove;
    }
};

TEST_F(TutorialShotTest, TheTapOverlayShowsItsPanelAndItsHandOverTheEgg) {
    ImageData image = Shot("TapTutorialScreen", 60);
    ASSERT_TRUE(image.ok()) << image.error;
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    EXPECT_TRUE(White(PixelAt(image, 80, 160))) << "the hint panel, beside its text";
    EXPECT_FALSE(White(PixelAt(image, 20, 20))) << "the sky";
    EXPECT_GT(GloveBelowThePanel(image).pixels, 1500) << "the glove";
}

TEST_F(TutorialShotTest, TheCrashHandSwipesAcrossTheEgg) {
    Glove early = GloveBelowThePanel(Shot("CrashTutorialScreen", 45));
    Glove later = GloveBelowThePanel(Shot("CrashTutorialScreen", 70));
    // These must come before the comparison: an early shot without a glove has a mean of 0 and
    // would pass for a long swipe.
    ASSERT_GT(early.pixels, 1500);
    ASSERT_GT(later.pixels, 1500);
    EXPECT_GT(later.meanX - early.meanX, 40) << "to the right, in pixels";
}

} // namespace

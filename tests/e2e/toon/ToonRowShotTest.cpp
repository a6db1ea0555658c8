#include <gtest/gtest.h>

#include <string>

#include "tests/support/ShotRun.h"

namespace {

using engine::ImageData;
using engine::testing::DifferingPixels;

// The row of effect eggs fills the upper part of the shot, the blending egg the lower part.
constexpr int kRowBottom = 400;
constexpr int kBlendTop = 480;

class ToonRowShotTest : public engine::testing::ShotRun {
protected:
    ImageData Shot(int frames) {
        return TakeShot(TOON_ROW_RUNNER, {"--frames", std::to_string(frames)}, "toon" + std::to_string(frames) + ".png");
    }
};

// Taken at the blend's t = 0, 0.5 and 1, and at 0 again once the yoyo has come back.
TEST_F(ToonRowShotTest, OnlyTheBlendingEggMovesAndTheYoyoBringsItBack) {
    const ImageData start = Shot(30), middle = Shot(60), end = Shot(90), back = Shot(150);
    for (const ImageData* image : {&start, &middle, &end, &back}) {
        ASSERT_TRUE(image->ok()) << image->error;
        ASSERT_EQ(image->width, 540);
        ASSERT_EQ(image->height, 960);
    }
    EXPECT_EQ(DifferingPixels(start, end, 0, kRowBottom), 0) << "the row of effect eggs holds still";
    EXPECT_GT(DifferingPixels(start, middle, kBlendTop, 960), 20000);
    EXPECT_GT(DifferingPixels(middle, end, kBlendTop, 960), 20000);
    EXPECT_EQ(DifferingPixels(start, back, 0, 960), 0) << "the yoyo returned the egg to its first look";
}

} // namespace

/*
 * Photographs a scripted foil peel at five moments and compares the pictures by pixel counts, so
 * it checks that the egg changes between stages and stays still between drags without needing
 * reference images.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/foil/FoilWrapScene.h"
#include "tests/support/ShotRun.h"

namespace {

using engine::ImageData;
using engine::testing::DifferingPixels;
using engine::testing::SampledColours;

class FoilWrapShotTest : public engine::testing::ShotRun {
protected:
    ImageData Shot(int frames, const std::string& tag = "") {
        ImageData image = TakeShot(FOIL_WRAP_RUNNER, {"--frames", std::to_string(frames)},
                                   "foil" + std::to_string(frames) + tag + ".png");
        // A failed shot is reported here but still returned, since EXPECT does not stop the test.
        EXPECT_TRUE(image.ok()) << image.error;
        return image;
    }
};

TEST_F(FoilWrapShotTest, ThePeelChangesTheEggAsTimeGoesAndHoldsStillWhileHeld) {
    const ImageData wrapped = Shot(12);
    // Long enough after the drags stop for the follow to have caught up with the target.
    const ImageData rolled = Shot(int(FoilWrapScene::kHoldFront * 60) + 25);
    // Scene times are in seconds and become frames at 60 a second; stopping two frames short of
    // kSwipeFront keeps the swipe out of the picture.
    const ImageData held = Shot(int(FoilWrapScene::kSwipeFront * 60) - 2);
    const ImageData fallen = Shot(int(FoilWrapScene::kFlipStart * 60) - 4);
    // The 1.2 is added before scaling, which gives 72 frames past kSwipeBack.
    const ImageData done = Shot(int((FoilWrapScene::kSwipeBack + 1.2f) * 60));
    ASSERT_TRUE(wrapped.ok() && rolled.ok() && fallen.ok() && done.ok());
    EXPECT_GT(SampledColours(wrapped), 40u) << "a lit, printed egg, not a blank frame";
    // Zero tolerance: any leftover follow motion between the two moments fails this.
    EXPECT_EQ(DifferingPixels(rolled, held), 0) << "a wrapper resting at its target holds still";
    EXPECT_GT(DifferingPixels(wrapped, rolled), 4000) << "the front rolled back shows its inside";
    EXPECT_GT(DifferingPixels(rolled, fallen), 4000) << "the swiped front left the egg";
    EXPECT_GT(DifferingPixels(fallen, done), 4000) << "the back came off too";
}

} // namespace

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/ShotRun.h"

namespace {

using engine::ImageData;
using engine::testing::DifferingPixels;
using engine::testing::SampledColours;

// The capsule variants in the game's main scene, held by the mouse in the middle of the screen
// from 1 s for half a second: past the threshold, so each opens by itself and hands its toy out.
class CapsulePhaseShotTest : public engine::testing::ShotRun {
protected:
    CapsulePhaseShotTest() { std::ofstream(Path("hold.txt")) << "1.0 down -1 270 520\n1.5 up -1 270 520\n"; }

    ImageData Shot(const std::string& variant, int frames) {
        const std::string name = variant + "-" + std::to_string(frames);
        ImageData image = TakeShot(CAPSULE_SHOT_RUNNER,
                                   {"--frames", std::to_string(frames), "--input", Path("hold.txt"), "--data-dir", Path(name)},
                                   name + ".png", {"TOYEGGS_CAPSULE_PHASE=" + variant});
        EXPECT_TRUE(image.ok()) << variant << ": " << image.error << "\n" << output_;
        return image;
    }
};

// Before the hold, as the opening shows, and after the hand-out, each run ending without an
// error: the prop fills the middle of the screen and what stands there changes at each stage.
TEST_F(CapsulePhaseShotTest, EveryVariantOpensUnderAHoldAndHandsOutItsToyWithoutAnError) {
    struct Case {
        const char* variant;
        // The frames of the opening's shot: the lid up, the blast, the scatter, the launch.
        int opening;
    };
    const Case cases[] = {
        {"StandartCapsulePhase", 76}, {"FragmentCapsulePhase", 80}, {"VoxelCapsulePhase", 85}, {"RocketCapsulePhase", 95}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        const ImageData closed = Shot(c.variant, 55);
        const ImageData opening = Shot(c.variant, c.opening);
        const ImageData handedOut = Shot(c.variant, 200);
        ASSERT_TRUE(closed.ok() && opening.ok() && handedOut.ok());
        EXPECT_GT(SampledColours(closed), 30u) << "a lit prop, not a blank frame";
        // The middle band of a portrait screen, where the view puts the prop; the overlay's hand,
        // fading as the hold starts, is well under these.
        EXPECT_GT(DifferingPixels(closed, opening, 300, 760), 25000) << "the opening shows";
        EXPECT_GT(DifferingPixels(closed, handedOut, 300, 760), 30000) << "the toy where the prop stood";
    }
}

} // namespace

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ShotRun.h"

namespace {

using engine::ImageData;
using engine::testing::DifferingPixels;
using engine::testing::SampledColours;

class CapsuleShotTest : public engine::testing::ShotRun {
protected:
    ImageData Shot(const std::string& view, int frames) {
        std::string name = view + "-" + std::to_string(frames) + ".png";
        for (char& c : name)
            if (c == ':') c = '_';
        ImageData image = TakeShot(CAPSULE_SHOT_RUNNER, {"--frames", std::to_string(frames)}, name, {"TOYEGGS_CAPSULE=" + view});
        EXPECT_TRUE(image.ok()) << view << ": " << image.error;
        return image;
    }
};

// Each prop, shot closed, held to half and opened: the opening shows on screen at every stage,
// and a prop resting at its target holds still unless something of it is still flying.
TEST_F(CapsuleShotTest, EveryPropChangesOnScreenAsItsOpeningTimeRises) {
    struct Case {
        const char* prop;
        // Pixels that must change between two stages, at least: the props differ in size.
        int half, open;
        // Nothing moves while the opening rests at half: no sparks, no cells knocked flying.
        bool restsAtHalf;
    };
    const Case cases[] = {
        {"hinge", 800, 3000, true}, {"fragment", 800, 3000, false}, {"voxel", 800, 3000, true}, {"rocket", 60, 400, false}};
    for (const Case& c : cases) {
        const std::string prop = c.prop;
        const ImageData closed = Shot(prop + ":0", 30);
        const ImageData half = Shot(prop + ":0.5", 30);
        const ImageData halfLater = Shot(prop + ":0.5", 40);
        const ImageData open = Shot(prop + ":1", 40);
        ASSERT_TRUE(closed.ok() && half.ok() && halfLater.ok() && open.ok()) << prop;
        EXPECT_GT(SampledColours(closed), 30u) << prop << ": a lit prop, not a blank frame";
        EXPECT_GT(DifferingPixels(closed, half), c.half) << prop << " held to half";
        EXPECT_GT(DifferingPixels(half, open), c.open) << prop << " opened";
        if (c.restsAtHalf) {
            EXPECT_LT(DifferingPixels(half, halfLater), 200) << prop << " resting at half holds still";
        }
    }
}

// The launch: the rocket leaves its pad, and once the launch's event has reached the phase the
// exhaust dies away.
TEST_F(CapsuleShotTest, TheRocketLaunchesOffItsPad) {
    const ImageData lit = Shot("rocket:0.5", 20);
    const ImageData lifting = Shot("rocket:launch", 30);
    const ImageData gone = Shot("rocket:launch", 150);
    ASSERT_TRUE(lit.ok() && lifting.ok() && gone.ok());
    EXPECT_GT(DifferingPixels(lit, lifting), 3000) << "fire and smoke at the launch";
    EXPECT_GT(DifferingPixels(lit, gone), 3000) << "the rocket has flown";
}

} // namespace

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ShotRun.h"

namespace {

using engine::ImageData;
using engine::testing::DifferingPixels;
using engine::testing::SampledColours;

// The room step of the main scene with a shipped room and toy, the toy dragged by the runner's
// own script onto the room's first place.
class LocationShotTest : public engine::testing::ShotRun {
protected:
    ImageData Shot(const std::string& location, int frames) {
        const std::string name = location.substr(0, location.find(':')) + "-" + std::to_string(frames);
        ImageData image = TakeShot(LOCATION_SHOT_RUNNER, {"--frames", std::to_string(frames), "--data-dir", Path(name)},
                                   name + ".png", {"TOYEGGS_LOCATION=" + location});
        EXPECT_TRUE(image.ok()) << location << ": " << image.error << "\n" << output_;
        return image;
    }
    bool Placed() const { return output_.find("Location shot: placed on 0") != std::string::npos; }
};

// Sliding in, held over the place, landed with the next button up: each run without an error,
// the toy placed only once it is let go.
TEST_F(LocationShotTest, TheRoomSlidesInAndTheToyLandsOnTheFirstPlace) {
    for (const char* location : {"Halloween:Halloween_Pumpkin", "Christmas:Christmas_Elf"}) {
        SCOPED_TRACE(location);
        const ImageData sliding = Shot(location, 20);
        const ImageData hovering = Shot(location, 115);
        EXPECT_FALSE(Placed()) << "held, not yet placed";
        const ImageData landed = Shot(location, 180);
        EXPECT_TRUE(Placed()) << output_;
        ASSERT_TRUE(sliding.ok() && hovering.ok() && landed.ok());
        EXPECT_GT(SampledColours(hovering), 30u) << "a lit room, not a blank frame";
        EXPECT_GT(DifferingPixels(sliding, hovering, 150, 650), 40000) << "the room came in from the side";
        EXPECT_GT(DifferingPixels(hovering, landed, 680, 800), 3000) << "the next button popped in";
    }
}

} // namespace

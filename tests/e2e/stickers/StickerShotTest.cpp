#include <gtest/gtest.h>

#include <string>

#include "tests/support/ShotRun.h"

namespace {

using engine::ImageData;
using engine::testing::DifferingPixels;
using engine::testing::PixelAt;

// The sticker step of the main scene on a shipped toy, the tray's pictures dragged by the
// runner's own script.
class StickerShotTest : public engine::testing::ShotRun {
protected:
    ImageData Shot(const std::string& sticker, int frames) {
        const std::string name = sticker.substr(0, sticker.find(':')) + "-" + std::to_string(frames);
        ImageData image = TakeShot(STICKER_SHOT_RUNNER, {"--frames", std::to_string(frames), "--data-dir", Path(name)},
                                   name + ".png", {"TOYEGGS_STICKER=" + sticker});
        EXPECT_TRUE(image.ok()) << sticker << ": " << image.error << "\n" << output_;
        return image;
    }
    int Count(const std::string& fragment) const {
        int count = 0;
        for (size_t at = output_.find(fragment); at != std::string::npos; at = output_.find(fragment, at + 1)) ++count;
        return count;
    }
};

// Held over the toy nothing is recorded; let go, two stickers are saved and the toy changes where
// they went. The stand's star emblem shows above the tray throughout.
TEST_F(StickerShotTest, PicturesDraggedOntoTheToyStickAndTheStandShowsItsEmblem) {
    const ImageData held = Shot("Christmas_Gift", 100);
    EXPECT_EQ(Count(" saved ("), 0) << output_;
    EXPECT_EQ(Count("sticker chunk start"), 1);
    const ImageData stuck = Shot("Christmas_Gift:release", 230);
    EXPECT_EQ(Count(" saved ("), 2) << output_;
    ASSERT_TRUE(held.ok() && stuck.ok());
    EXPECT_GT(DifferingPixels(held, stuck, 250, 560), 500) << "stuck stickers on the toy";
    for (const ImageData* shot : {&held, &stuck}) {
        const engine::Color star = PixelAt(*shot, shot->width / 2, shot->height * 2 / 3);
        EXPECT_GT(star.r, 0.85f) << "the emblem's yellow, not the drum's blue";
        EXPECT_LT(star.b, 0.75f);
    }
}

} // namespace

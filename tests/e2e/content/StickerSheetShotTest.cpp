#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color.h"
#include "tests/support/ShotRun.h"

namespace {

using engine::testing::DifferingPixels;
using engine::testing::SampledColours;

// The shipped stickers on the sticker board, photographed offscreen: a row a set, the epic
// flip-book at the end of each row.
class StickerSheetShotTest : public engine::testing::ShotRun {
protected:
    engine::ImageData Shoot(int frames) {
        return TakeShot(STICKER_SHEET_RUNNER, {"--frames", std::to_string(frames)}, "stickers" + std::to_string(frames) + ".png");
    }
};

// Only the flip-books move with the clock: the plain stickers stay as they are drawn.
TEST_F(StickerSheetShotTest, EveryStickerIsDrawnAndOnlyTheFlipBooksPlay) {
    const engine::ImageData early = Shoot(5), later = Shoot(40);
    ASSERT_TRUE(early.ok()) << early.error;
    ASSERT_TRUE(later.ok()) << later.error;
    EXPECT_GT(SampledColours(early), 300u) << "the board is nearly blank";

    // The board's rows of sets, split into the plain columns and the epic one (the last of seven).
    engine::ImageData plain = early, plainLater = later;
    engine::ImageData epic = early, epicLater = later;
    const int epicFrom = early.width * 6 / 7;
    auto keep = [](engine::ImageData& image, int x0, int x1) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (x < x0 || x >= x1)
                    for (int c = 0; c < 4; ++c) image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + c] = 0;
    };
    keep(plain, 0, epicFrom);
    keep(plainLater, 0, epicFrom);
    keep(epic, epicFrom, early.width);
    keep(epicLater, epicFrom, early.width);
    const int top = 0, bottom = early.height * 6 / 10;
    EXPECT_EQ(DifferingPixels(plain, plainLater, top, bottom), 0);
    EXPECT_GT(DifferingPixels(epic, epicLater, top, bottom), 200);
}

} // namespace

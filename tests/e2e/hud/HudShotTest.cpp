#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/ShotRun.h"

namespace {

using engine::Color;
using engine::ImageData;
using engine::testing::PixelAt;

// Pixels from the top-left of the 540x960 shot; the canvas is 1080x1920 units about its centre.
class HudShotTest : public engine::testing::ShotRun {
protected:
    // The screen after 70 frames: its pops are over.
    ImageData Shot(const std::string& screen) {
        return TakeShot(HUD_SHOT_RUNNER, {"--frames", "70", "--data-dir", Path("data")}, screen + ".png",
                        {"TOYEGGS_HUD=" + screen});
    }

    static bool White(Color c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.93f; }
    static bool Mint(Color c) { return c.g > c.r + 0.15f && c.g > c.b + 0.1f; }
};

TEST_F(HudShotTest, EachHudShowsItsHintAtTheBottomUnderTheLevelCardAndButtonsPopIn) {
    struct Case {
        const char* screen;
        bool button;
        // Beside the round button's icon.
        int buttonX = 225, buttonY = 730;
    };
    // The sticker tray takes the bottom, so the sticker step's Next waits at the right.
    for (const Case& c : {Case{"CrashPhaseScreen", false}, Case{"ChoicePhaseScreen", true},
                          Case{"StickerPhaseScreen", true, 410, 285}, Case{"LocationPhaseScreen", true}}) {
        SCOPED_TRACE(c.screen);
        ImageData image = Shot(c.screen);
        ASSERT_TRUE(image.ok()) << image.error;
        ASSERT_EQ(image.width, 540);
        EXPECT_TRUE(White(PixelAt(image, 90, 865))) << "the hint panel, beside its text";
        EXPECT_TRUE(White(PixelAt(image, 110, 50))) << "the level card";
        EXPECT_FALSE(White(PixelAt(image, 20, 400))) << "the sky";
        EXPECT_EQ(Mint(PixelAt(image, c.buttonX, c.buttonY)), c.button) << "the round button, beside its icon";
    }
}

TEST_F(HudShotTest, TheStickerTrayShowsItsSixStickersOnCushionsOverTheHint) {
    ImageData image = Shot("StickerTray");
    ASSERT_TRUE(image.ok()) << image.error;
    const Color panel = PixelAt(image, 40, 720);
    EXPECT_GT(panel.r, 0.95f);
    EXPECT_LT(panel.g, 0.93f) << "the tray's pink, not white";
    // Each slot's middle shows its sticker in bold colour over the pale pink and lilac around it;
    // a slot's idle bob, from a random phase, moves it a few pixels.
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        float spread = 0;
        for (int dy = -12; dy <= 12; dy += 4)
            for (int dx = -12; dx <= 12; dx += 4) {
                const Color c = PixelAt(image, 64 + slot * 82 + dx, 760 + dy);
                spread = std::max(spread, std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}));
            }
        EXPECT_GT(spread, 0.25f) << "a sticker on the cushion";
    }
    EXPECT_TRUE(White(PixelAt(image, 90, 865))) << "the hint panel below the tray";
}

TEST_F(HudShotTest, ThePopupComesUpOverTheHud) {
    ImageData image = Shot("PopupMessage");
    ASSERT_TRUE(image.ok()) << image.error;
    Color banner = PixelAt(image, 110, 270);
    EXPECT_GT(banner.r, 0.95f);
    EXPECT_LT(banner.b, 0.85f) << "peach, not the pink sky";
    EXPECT_GT(banner.g, 0.8f);
}

} // namespace

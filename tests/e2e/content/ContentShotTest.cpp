#include <gtest/gtest.h>

#include <string>

#include "content/scene/SceneLook.h"
#include "content/templates/ChocolateShellTemplate.h"
#include "content/templates/CollectionArt.h"
#include "engine/math/Color.h"
#include "tests/support/ShotRun.h"

namespace {

using engine::Color;
using engine::testing::Distance;
using engine::testing::PixelAt;
using engine::testing::SampledColours;

// The content photographed offscreen through the lineup runner, as the game's camera sees it.
class ContentShotTest : public engine::testing::ShotRun {
protected:
    engine::ImageData Shoot(const std::string& view, int frames) {
        return TakeShot(LINEUP_RUNNER, {"--frames", std::to_string(frames)}, view + ".png", {"TOYEGGS_LINEUP=" + view});
    }

    // Whether some pixel shows `color` lit or in toon shadow (the base times the lavender tint).
    static bool Shows(const engine::ImageData& image, Color color) {
        const Color shadowed = color * Color(0.74f, 0.70f, 0.90f, 1);
        for (int y = 0; y < image.height; y += 2)
            for (int x = 0; x < image.width; x += 2) {
                Color c = PixelAt(image, x, y);
                if (Distance(c, color) < 0.06f || Distance(c, shadowed) < 0.06f) return true;
            }
        return false;
    }
};

TEST_F(ContentShotTest, EveryEggShowsItsSetsColoursBeforeThePastelSky) {
    engine::ImageData image = Shoot("eggs", 3);
    ASSERT_TRUE(image.ok()) << image.error;
    EXPECT_GT(SampledColours(image), 500u) << "the picture is nearly blank";
    EXPECT_LT(Distance(PixelAt(image, 3, 3), SceneLook::kSkyTop), 0.05f) << PixelAt(image, 3, 3);
    for (const SetArt& set : CollectionArt::Sets()) {
        EXPECT_TRUE(Shows(image, set.shell)) << set.setType;
        EXPECT_TRUE(Shows(image, set.cap)) << set.setType;
    }
}

TEST_F(ContentShotTest, EverySetsToysAreDrawn) {
    for (const SetArt& set : CollectionArt::Sets()) {
        engine::ImageData image = Shoot("toys:" + set.setType, 3);
        ASSERT_TRUE(image.ok()) << set.setType << ": " << image.error;
        EXPECT_GT(SampledColours(image), 500u) << set.setType;
    }
}

// The loading screen over the main scene, its bar half full: the fill's pink on the left half
// of the bar, the white track on the right.
TEST_F(ContentShotTest, TheLoadingScreenShowsTheTitleTheEggAndTheBarHalfFull) {
    engine::ImageData image = Shoot("loading", 3);
    ASSERT_TRUE(image.ok()) << image.error;
    ASSERT_EQ(image.width, 540);
    // The bar is 720 by 84 at y = -560 on a 1080 by 1920 canvas: half that on this screen.
    int barY = 480 + 280;
    Color fill = PixelAt(image, 270 - 90, barY), track = PixelAt(image, 270 + 90, barY);
    EXPECT_GT(fill.r, 0.9f) << fill;
    EXPECT_LT(fill.g, 0.75f) << fill;
    EXPECT_GT(track.g, 0.9f) << track;
    EXPECT_GT(track.b, 0.9f) << track;
    // The egg in the middle shows the first set's colours.
    EXPECT_TRUE(Shows(image, CollectionArt::Sets().front().shell));
}

// The chocolate egg whole shows only chocolate; pushed apart, its cream broken edges and the
// capsule inside show between the tiles.
TEST_F(ContentShotTest, TheChocolateEggIsWholeUntilItsTilesArePushedApart) {
    engine::ImageData whole = Shoot("crash", 3), apart = Shoot("crash:exploded", 3);
    ASSERT_TRUE(whole.ok()) << whole.error;
    ASSERT_TRUE(apart.ok()) << apart.error;
    EXPECT_TRUE(Shows(whole, ChocolateShellTemplate::kMilkChocolate));
    EXPECT_FALSE(Shows(whole, ChocolateShellTemplate::kCream));
    EXPECT_TRUE(Shows(apart, ChocolateShellTemplate::kMilkChocolate));
    EXPECT_TRUE(Shows(apart, ChocolateShellTemplate::kCream));
}

} // namespace

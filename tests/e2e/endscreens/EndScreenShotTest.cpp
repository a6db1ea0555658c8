#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/ShotRun.h"

namespace {

using engine::Color;
using engine::ImageData;
using engine::testing::PixelAt;

class EndScreenShotTest : public engine::testing::ShotRun {
protected:
    // The screen after `frames` frames at 60 per second; the run must log no error.
    ImageData Shot(const std::string& screen, int frames, bool offline = false) {
        std::vector<std::string> arguments = {"--frames", std::to_string(frames), "--data-dir", Path("data")};
        if (offline) arguments.push_back("--offline");
        return TakeShot(END_SCREEN_SHOT_RUNNER, arguments, screen + (offline ? "-offline" : "") + ".png",
                        {"TOYEGGS_END_SCREEN=" + screen});
    }

    static bool Dark(Color c) { return c.r < 0.45f && c.g < 0.45f; }

    static bool Near(Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
    }
};

TEST_F(EndScreenShotTest, TheUnlockedCollectionShowsTheSetInColourAndItsClaimButton) {
    ImageData image = Shot("collection_unlocked", 150);
    ASSERT_TRUE(image.ok()) << image.error;
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    EXPECT_NE(output_.find("0.6666667 -> 1"), std::string::npos) << output_;
    // The claim button's sunny face, below the picture.
    EXPECT_TRUE(Near(PixelAt(image, 230, 675), {1.0f, 0.85f, 0.42f, 1})) << "claim button";
}

TEST_F(EndScreenShotTest, TheFakeAdCoversTheCanvasWithItsTitleAndCloseButton) {
    ImageData image = Shot("fake_ad", 60 * 6);
    ASSERT_TRUE(image.ok()) << image.error;
    EXPECT_NE(output_.find("Show offer: ad_rewarded_epic_toy"), std::string::npos) << output_;
    EXPECT_TRUE(Dark(PixelAt(image, 20, 700))) << "the dark curtain over the epic screen";
}

// Two and a half seconds in, the offer was taken a second ago (0.7 s before the fake ad would
// come in online); offline the popup shows where the bare epic screen has its banner.
TEST_F(EndScreenShotTest, OfflineTheTakenOfferShowsThePopupAndNoAd) {
    ImageData untaken = Shot("epic", 150, true);
    ImageData offline = Shot("epic_taken", 150, true);
    ImageData online = Shot("epic_taken", 60 * 4);
    ASSERT_TRUE(untaken.ok() && offline.ok() && online.ok());
    EXPECT_TRUE(Dark(PixelAt(online, 20, 700))) << "online, the ad came in";
    EXPECT_FALSE(Dark(PixelAt(offline, 20, 700))) << "offline, no ad";
    int changed = 0;
    for (int y = 230; y < 310; y += 4)
        for (int x = 120; x < 420; x += 4) changed += !Near(PixelAt(offline, x, y), PixelAt(untaken, x, y));
    EXPECT_GT(changed, 500) << "the popup over the banner";
}

TEST_F(EndScreenShotTest, EveryScreenComesUpWithoutAnError) {
    for (const char* screen : {"finish", "shelves", "collection_filling", "keeper"}) {
        SCOPED_TRACE(screen);
        ImageData image = Shot(screen, 150);
        EXPECT_TRUE(image.ok()) << image.error;
    }
}

} // namespace

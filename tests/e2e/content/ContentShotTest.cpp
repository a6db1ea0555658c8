#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>

#include "content/scene/SceneLook.h"
#include "content/templates/ChocolateShellTemplate.h"
#include "content/templates/CollectionArt.h"
#include "engine/math/Color.h"
#include "engine/render/ImageData.h"
#include "tests/support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;

// The content photographed offscreen through the lineup runner, as the game's camera sees it.
class ContentShotTest : public ::testing::Test {
protected:
    ContentShotTest() : folder(fs::temp_directory_path() / ("toyeggs-content-e2e-" + std::to_string(getpid()))) {
        fs::create_directories(folder);
    }
    ~ContentShotTest() override { fs::remove_all(folder); }

    engine::ImageData Shoot(const std::string& view, int frames) {
        std::string shot = (folder / (view + ".png")).string();
        auto result = engine::testing::RunChild(LINEUP_RUNNER, {"--headless", "--frames", std::to_string(frames), "--screenshot", shot},
                                                {"TOYEGGS_LINEUP=" + view});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
        std::ifstream in(shot, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return engine::DecodeImage(bytes, shot);
    }

    // (x, y) with y from the top, as the picture is looked at.
    static Color PixelAt(const engine::ImageData& image, int x, int yFromTop) {
        const uint8_t* p = image.pixels.data() + (static_cast<size_t>(image.height - 1 - yFromTop) * image.width + x) * 4;
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    }

    static float Distance(Color a, Color b) { return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}); }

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

    static size_t Colours(const engine::ImageData& image) {
        std::set<uint32_t> colours;
        for (size_t i = 0; i < image.pixels.size(); i += 4 * 7)
            colours.insert(image.pixels[i] | image.pixels[i + 1] << 8 | image.pixels[i + 2] << 16);
        return colours.size();
    }

    fs::path folder;
};

TEST_F(ContentShotTest, EveryEggShowsItsSetsColoursBeforeThePastelSky) {
    engine::ImageData image = Shoot("eggs", 3);
    ASSERT_TRUE(image.ok()) << image.error;
    EXPECT_GT(Colours(image), 500u) << "the picture is nearly blank";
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
        EXPECT_GT(Colours(image), 500u) << set.setType;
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

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "engine/math/Color.h"
#include "engine/render/ImageData.h"
#include "tests/support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::ImageData;

// Where the glove's white shows in a shot, below the hint panel: how much, and its middle.
struct Glove {
    int pixels = 0;
    float meanX = 0;
};

class TutorialShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("toyeggs-tutorials-e2e-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The overlay after `frames` frames at 60 per second.
    ImageData Shot(const std::string& overlay, int frames) {
        std::string path = (folder_ / (overlay + std::to_string(frames) + ".png")).string();
        auto result = engine::testing::RunChild(TUTORIAL_SHOT_RUNNER,
                                                {"--headless", "--frames", std::to_string(frames), "--screenshot", path},
                                                {"TOYEGGS_TUTORIAL=" + overlay});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return engine::DecodeImage(bytes, path);
    }

    // Pixels counted from the top-left, as the shot is looked at.
    static Color PixelAt(const ImageData& image, int x, int y) {
        const uint8_t* p = image.pixels.data() + (static_cast<size_t>(image.height - 1 - y) * image.width + x) * 4;
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    }

    static bool White(Color c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.93f; }

    static Glove GloveBelowThePanel(const ImageData& image) {
        Glove glove;
        for (int y = 320; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (White(PixelAt(image, x, y))) {
                    ++glove.pixels;
                    glove.meanX += static_cast<float>(x);
                }
        if (glove.pixels) glove.meanX /= static_cast<float>(glove.pixels);
        return glove;
    }

    fs::path folder_;
};

TEST_F(TutorialShotTest, TheTapOverlayShowsItsPanelAndItsHandOverTheEgg) {
    ImageData image = Shot("TapTutorialScreen", 60);
    ASSERT_TRUE(image.ok()) << image.error;
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    EXPECT_TRUE(White(PixelAt(image, 80, 160))) << "the hint panel, beside its text";
    EXPECT_FALSE(White(PixelAt(image, 20, 20))) << "the sky";
    EXPECT_GT(GloveBelowThePanel(image).pixels, 1500) << "the glove";
}

TEST_F(TutorialShotTest, TheCrashHandSwipesAcrossTheEgg) {
    Glove early = GloveBelowThePanel(Shot("CrashTutorialScreen", 45));
    Glove later = GloveBelowThePanel(Shot("CrashTutorialScreen", 70));
    ASSERT_GT(early.pixels, 1500);
    ASSERT_GT(later.pixels, 1500);
    EXPECT_GT(later.meanX - early.meanX, 40) << "to the right, in pixels";
}

} // namespace

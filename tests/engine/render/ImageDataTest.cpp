/*
 * Takes a small image through PNG encoding and decoding, then feeds damaged or oversized data to
 * the decoder and to textures. Decoding reports failure through the image's error text, while a
 * texture returns false, logs the error and keeps what it had. Rows run bottom first in memory, so
 * pixel (0, 0) is the bottom-left.
 */
#include <gtest/gtest.h>

#include "engine/render/ImageData.h"
#include "engine/render/Texture2D.h"
#include "tests/support/World.h"

namespace engine {
namespace {

// Six pixels of four bytes. The two rows differ, so swapping them would show, and the grey pixel's
// alpha of 128 would reveal colours scaled by alpha.
ImageData Checker() {
    ImageData image;
    image.width = 3;
    image.height = 2;
    // Bottom row first: red green blue, then white black half-transparent grey.
    image.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 128};
    return image;
}

TEST(ImageData, APngRoundTripKeepsEveryPixelAndTheBottomRowAtTheBottom) {
    auto png = EncodePng(Checker());
    ASSERT_TRUE(png.has_value());
    ImageData decoded = DecodeImage(*png, "checker.png");
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.pixels, Checker().pixels);

    // Starts at 1 x 1 so that the load has to resize it.
    Texture2D texture(1, 1, "checker");
    ASSERT_TRUE(texture.LoadImage(*png));
    EXPECT_EQ(texture.width(), 3);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::red()) << "pixel (0, 0) is the bottom-left";
    // The last pixel listed: 1 * 3 + 2 = 5, bytes 20 to 23.
    EXPECT_EQ(texture.GetPixel(2, 1), Color::FromBytes(128, 128, 128, 128));
}

TEST(ImageData, BadInputGivesAnErrorNamingTheImage) {
    std::vector<uint8_t> png = *EncodePng(Checker());
    // The header survives; the pixel data does not.
    std::vector<uint8_t> truncated(png.begin(), png.end() - 16);
    // A PNG header claiming 10000 x 10000 pixels: 400 MB, were it believed.
    std::vector<uint8_t> huge(png.begin(), png.end());
    // Width and height are big-endian at bytes 16 and 20 of a PNG, and 0x2710 is 10000. The
    // header's checksum is not updated, so the size has to be judged first for the expected
    // message to appear.
    huge[16] = 0, huge[17] = 0, huge[18] = 0x27, huge[19] = 0x10;
    huge[20] = 0, huge[21] = 0, huge[22] = 0x27, huge[23] = 0x10;
    struct Case {
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {{}, "no data"},
        {{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, "not an image"},
        {truncated, "cannot decode"},
        {huge, "is larger than 8192x8192"},
    };
    for (const Case& c : cases) {
        ImageData image = DecodeImage(c.bytes, "sticker.png");
        EXPECT_FALSE(image.ok()) << c.reason;
        EXPECT_NE(image.error.find("Image 'sticker.png'"), std::string::npos) << image.error;
        EXPECT_NE(image.error.find(c.reason), std::string::npos) << c.reason << ": " << image.error;
        EXPECT_TRUE(image.pixels.empty());
    }
}

TEST(ImageData, ATextureRefusesBadBytesAndKeepsItsPixels) {
    // Needed before the failing calls, since it is where their log messages are looked up.
    engine::testing::World world;
    Texture2D texture(2, 2, "kept");
    texture.SetPixel(1, 1, Color::blue());
    EXPECT_FALSE(texture.LoadImage({1, 2, 3}));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Image 'kept'"));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.GetPixel(1, 1), Color::blue());
    // 2 x 2 pixels need 16 bytes.
    EXPECT_FALSE(texture.SetPixels32(std::vector<uint8_t>(3)));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "3 bytes given for 2x2 pixels"));

    // Still returns a texture, so a caller has something to draw.
    auto failed = Texture2D::FromImage(DecodeImage({1, 2, 3}, "x"), "x");
    EXPECT_EQ(failed->width(), 1);
    EXPECT_EQ(failed->GetPixel(0, 0), Color(1, 0, 1, 1)) << "a failed image shows as magenta";
}

} // namespace
} // namespace engine

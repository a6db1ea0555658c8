/*
 * Writes image files to a temporary folder and loads them through the asset system by their
 * catalog names. The fixture registers the loaders and points the read-only data path at that
 * folder before the test body creates its world. One image must arrive with its pixels intact, the
 * other must fail with an error that names the asset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/render/ImageData.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/DataPaths.h"
#include "tests/support/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class TextureAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineAssetLoaders();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("toyeggs-texture-assets-" + std::to_string(getpid()));
        fs::create_directories(folder);
        // The data path is shared by the whole process, so the old one is kept for TearDown to put
        // back.
        previous = DataPaths::readOnlyDataPath();
        DataPaths::SetReadOnlyDataPath(folder);
    }
    void TearDown() override {
        DataPaths::SetReadOnlyDataPath(previous);
        fs::remove_all(folder);
    }

    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and a load right after sees all of it.
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    fs::path folder, previous;
};

TEST_F(TextureAssetTest, APngLoadsAsATextureAndABadOneFailsWithTheReason) {
    ImageData image;
    image.width = 2;
    image.height = 1;
    // Four bytes a pixel: opaque red, then blue with alpha 128, which shows whether alpha survives
    // the round trip.
    image.pixels = {255, 0, 0, 255, 0, 0, 255, 128};
    Write("sticker.png", *EncodePng(image));
    // The file exists but ends after seven bytes, so the failure has to come from decoding it, not
    // from finding it.
    Write("broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});

    engine::testing::World world;
    AssetSystem& assets = world.scene().System<AssetSystem>();
    ASSERT_TRUE(assets.catalog().Register("0123456789abcdef0123456789abcdef", "Sticker", "texture", "sticker.png"));
    ASSERT_TRUE(assets.catalog().Register("fedcba9876543210fedcba9876543210", "Broken", "texture", "broken.png"));

    auto texture = assets.LoadAsync<Texture2D>("Sticker").WaitForCompletion();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->GetPixel(0, 0), Color::red());
    EXPECT_EQ(texture->GetPixel(1, 0), Color::FromBytes(0, 0, 255, 128));

    // The handle is kept here, because the status and the error text are read from it after the
    // wait.
    auto broken = assets.LoadAsync<Texture2D>("Broken");
    EXPECT_EQ(broken.WaitForCompletion(), nullptr);
    EXPECT_EQ(broken.status(), AssetStatus::Failed);
    EXPECT_NE(broken.error().find("Image 'Broken'"), std::string::npos) << broken.error();
}

} // namespace
} // namespace engine

/*
 * Tests the engine's asset loaders through the asset system, from a file on disk to the finished
 * object or the error. The fixture points the read-only data path at a temporary folder, Add
 * writes a file there and catalogues it, and the test loads it by name and waits for the result.
 * Sprites and shader collections are covered, each with good and bad content.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/render/ImageData.h"
#include "engine/render/ShaderCollection.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/DataPaths.h"
#include "engine/ui/Sprite.h"
#include "tests/support/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class EngineAssetLoadersTest : public ::testing::Test {
protected:
    EngineAssetLoadersTest() {
        RegisterEngineAssetLoaders();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() / ("toyeggs-engine-loaders-" + std::to_string(getpid()));
        fs::create_directories(folder);
        // The data path is process-wide, so the old one is kept here and put back by the
        // destructor before the folder is deleted.
        previous = DataPaths::readOnlyDataPath();
        DataPaths::SetReadOnlyDataPath(folder);
    }
    ~EngineAssetLoadersTest() override {
        DataPaths::SetReadOnlyDataPath(previous);
        fs::remove_all(folder);
    }

    // Catalogues a file of that type under `name`.
    void Add(const std::string& name, const std::string& type, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        char guid[33];
        // Pads the counter to 32 hex digits, so the first id is 31 zeros and a 1; the 33rd char
        // holds the terminator. Counting up gives each file of a test its own id.
        std::snprintf(guid, sizeof guid, "%032zx", ++count);
        ASSERT_TRUE(assets().catalog().Register(guid, name, type, name));
    }

    AssetSystem& assets() { return world.scene().System<AssetSystem>(); }

    fs::path folder, previous;
    size_t count = 0;
    engine::testing::World world;
};

TEST_F(EngineAssetLoadersTest, APngLoadsAsASpriteOfTheWholePictureAndABadOneFailsWithTheReason) {
    ImageData image;
    image.width = 3;
    image.height = 2;
    // Four bytes for each pixel, so 3 x 2 pixels need 24.
    image.pixels.assign(3 * 2 * 4, 200);
    auto png = *EncodePng(image);
    Add("star", "sprite", std::string(png.begin(), png.end()));
    // Begins like a PNG but has no valid content, so the failure has to come from decoding and not
    // from finding the file.
    Add("broken", "sprite", "\x89PNG broken");

    auto sprite = assets().LoadAsync<Sprite>("star").WaitForCompletion();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "star");
    EXPECT_EQ(sprite->rect().width, 3);
    EXPECT_EQ(sprite->rect().height, 2);
    auto texture = std::dynamic_pointer_cast<Texture2D>(sprite->texture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->wrapMode(), TextureWrapMode::Clamp) << "a sticker's edge must not bleed in from the other side";

    auto broken = assets().LoadAsync<Sprite>("broken");
    EXPECT_EQ(broken.WaitForCompletion(), nullptr);
    EXPECT_NE(broken.error().find("Image 'broken'"), std::string::npos) << broken.error();
}

TEST_F(EngineAssetLoadersTest, AShaderCollectionNamesRegisteredShadersAndLeavesOutUnknownOnes) {
    Add("shaders", "shaderCollection",
        R"({"variants": [{"shader": "Toon"}, {"shader": "Toon", "keywords": ["_VERTEX_COLORS"]}, {"shader": "Nope"}]})");
    auto collection = assets().LoadAsync<ShaderCollection>("shaders").WaitForCompletion();
    ASSERT_NE(collection, nullptr);
    // Of three variants the two of "Toon" remain. An unknown shader name costs its own entry and
    // an error in the log, but the load succeeds.
    EXPECT_EQ(collection->variantCount(), 2);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Shader collection 'shaders': no shader is named 'Nope'; it is left out"));
}

// Unlike an unknown shader name, a wrong structure fails the whole load, even when other entries
// are good: in the fourth case variants[0] is fine and variants[1] lacks its shader.
TEST_F(EngineAssetLoadersTest, AShaderCollectionOfAnotherShapeFailsNamingWhatIsWrong) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"not json", ""},
        {R"({"variants": 3})", "has no \"variants\" array"},
        {R"([])", "has no \"variants\" array"},
        {R"({"variants": [{"shader": "Toon"}, {"keywords": []}]})", "variants[1] names no \"shader\""},
        {R"({"variants": [{"shader": "Toon", "keywords": "_VERTEX_COLORS"}]})", "variants[0].keywords is not an array"},
        {R"({"variants": [{"shader": "Toon", "keywords": [1]}]})", "variants[0].keywords holds a non-text"},
    };
    for (const Case& c : cases) {
        // The counter grows with each Add, so every case gets a new name and cannot be answered
        // with an earlier asset.
        std::string name = "shaders" + std::to_string(count);
        Add(name, "shaderCollection", c.text);
        auto load = assets().LoadAsync<ShaderCollection>(name);
        EXPECT_EQ(load.WaitForCompletion(), nullptr) << c.text;
        EXPECT_EQ(load.status(), AssetStatus::Failed) << c.text;
        EXPECT_NE(load.error().find(c.why), std::string::npos) << c.text << ": " << load.error();
    }
}

} // namespace
} // namespace engine

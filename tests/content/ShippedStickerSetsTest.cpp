/*
 * Loads the shipped sticker database, the stickers collection and the shader list through the real
 * asset loaders and checks that they agree with one another. The first test walks the database set
 * by set and loads each picture and map. The second looks the same references up by name in the
 * collection. The third compares the loaded shader collection with the JSON file it comes from.
 * The fixture's constructor registers the loaders and templates, which has to happen before a test
 * body asks for an asset.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/look/StickerMaterials.h"
#include "content/scene/DatabaseFiles.h"
#include "content/scene/StartupContent.h"
#include "content/templates/CollectionArt.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/toys/ToyBuilder.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderCollection.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/DataAssetLoaders.h"
#include "game/core/StickersCollectionData.h"
#include "tests/game/support/GameTest.h"

using Code::Utility::AddressablesUtility;

namespace {

// The epic sticker's index as well as the count of plain ones: indexes 0 to 5 are plain, index 6
// is the epic.
constexpr size_t kPlainStickers = 6;
constexpr int kStickerPixels = 256;
constexpr int kSheetPixels = 512;
constexpr int kMapPixels = 128;

class ShippedStickerSetsTest : public gametest::GameTest {
protected:
    ShippedStickerSetsTest() {
        engine::RegisterEngineAssetLoaders();
        ContentTemplates::Register();
        DataAssetLoaders::Register();
    }

    static engine::AssetSystem& Assets() { return engine::Scene::Current().System<engine::AssetSystem>(); }

    // Blocks until the load is done, so a test can check the result on its next line. Callers
    // assert that the pointer is not null before they use it.
    template <typename T>
    static std::shared_ptr<T> Load(const engine::AssetReferenceT<T>& reference) {
        return Assets().LoadAsync<T>(reference).WaitForCompletion();
    }

    static std::string Lower(std::string text) {
        // The character goes in as unsigned char because std::tolower is undefined for negative
        // values, which a plain char can hold.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }
};

// The database holds one set a toy theme, in the theme's colours: six plain stickers and the
// epic flip-book last, where the tray's reward slot takes it from.
TEST_F(ShippedStickerSetsTest, EveryThemeHasSixPlainStickersAndAnEpicFlipBookWithItsGlitterMap) {
    auto collection = DatabaseFiles::Load();
    const auto& stickerSets = collection->stickerSetsDatabase->Datas();
    std::set<std::string> setNames, stickerNames;
    for (const auto& stickerSet : stickerSets) setNames.insert(stickerSet->name);
    // Equal counts together with the loop below mean that each theme has its set and, as long as
    // theme names differ, that no set is left without a theme.
    ASSERT_EQ(stickerSets.size(), CollectionArt::Sets().size());
    for (const SetArt& theme : CollectionArt::Sets())
        EXPECT_TRUE(setNames.count(ToyBuilder::StickerSetName(theme.setType))) << theme.setType;

    for (const auto& stickerSet : stickerSets) {
        SCOPED_TRACE(stickerSet->name);
        // Cuts off the 11 characters of the prefix: a set named StickerSet_Heroes gives "heroes",
        // so its pictures must begin with "sticker_heroes_". A name shorter than the prefix would
        // make substr throw.
        const std::string theme = Lower(stickerSet->name.substr(std::string("StickerSet_").size()));
        // An assert, not an expect: with another count the index test for the epic below would
        // pick the wrong sticker.
        ASSERT_EQ(stickerSet->stickerInfos.size(), kPlainStickers + 1);
        for (size_t i = 0; i < stickerSet->stickerInfos.size(); ++i) {
            const StickerInfo& sticker = stickerSet->stickerInfos[i];
            const bool epic = i == kPlainStickers;
            SCOPED_TRACE(i);
            ASSERT_TRUE(sticker.sprite.RuntimeKeyIsValid());
            const std::string name = AddressablesUtility::GetName(sticker.sprite);
            // Searching backwards from position 0 can match only at the very start, so this is a
            // starts-with test; a prefix found later in the name gives npos.
            EXPECT_EQ(name.rfind("sticker_" + theme + "_", 0), 0u) << name;
            // Saved records know a sticker by its name alone.
            EXPECT_TRUE(stickerNames.insert(name).second) << name << " is in two sets";
            // A valid key does not prove that the asset exists, so the picture is really loaded.
            auto sprite = Load(sticker.sprite);
            ASSERT_NE(sprite, nullptr) << name;
            ASSERT_NE(sprite->texture(), nullptr);
            EXPECT_EQ(sticker.isFlipBook, epic);
            EXPECT_EQ(sticker.glitterMap.RuntimeKeyIsValid(), epic);
            // A plain sticker is done after its width. What follows needs the reward key,
            // flip-book values and glitter map that only the epic carries.
            if (!epic) {
                EXPECT_EQ(sprite->texture()->width(), kStickerPixels);
                continue;
            }
            EXPECT_EQ(sticker.rewardKey, "sticker_" + theme + "_epic");
            // With 4 on each axis, the 512-pixel sheet divides into frames of 128 pixels, the same
            // size as kMapPixels. A change to one of these numbers touches the others.
            EXPECT_EQ(sticker.flipBookScale.x, 4);
            EXPECT_EQ(sticker.flipBookScale.y, 4);
            EXPECT_GT(sticker.flipSpeed, 0);
            EXPECT_EQ(sprite->texture()->width(), kSheetPixels);
            EXPECT_EQ(sprite->texture()->height(), kSheetPixels);
            auto map = Load(sticker.glitterMap);
            ASSERT_NE(map, nullptr);
            EXPECT_EQ(map->width(), kMapPixels);
            // The map's name is derived from the picture's, so renaming an epic picture means
            // renaming its map too.
            EXPECT_EQ(AddressablesUtility::GetName(sticker.glitterMap), name + "_sdf");
        }
    }
    EXPECT_EQ(Errors(), "");
}

// Saved stickers are rebuilt by the names of their pictures and maps: the collection must know
// every one the sets use, and nothing else.
TEST_F(ShippedStickerSetsTest, TheCollectionNamesEveryPictureAndGlitterMapOfTheSets) {
    auto collection = DatabaseFiles::Load();
    auto stickers = Assets().LoadAsync<StickersCollectionData>(StartupContent::kStickersCollection).WaitForCompletion();
    ASSERT_NE(stickers, nullptr);
    // Comes before the lookups by name below; keep this order.
    stickers->PrepareRawData();
    size_t pictures = 0, maps = 0;
    for (const auto& stickerSet : collection->stickerSetsDatabase->Datas())
        for (const StickerInfo& sticker : stickerSet->stickerInfos) {
            const std::string name = AddressablesUtility::GetName(sticker.sprite);
            // Comparing guids rather than names shows that the name leads back to the very asset
            // the set refers to, not to another with the same name.
            EXPECT_EQ(stickers->GetSpriteByName(name).guid(), sticker.sprite.guid()) << name;
            ++pictures;
            // Plain stickers have no map. They are already counted as pictures at this point, so
            // skipping them leaves both totals right.
            if (!sticker.glitterMap.RuntimeKeyIsValid()) continue;
            const std::string mapName = AddressablesUtility::GetName(sticker.glitterMap);
            auto map = stickers->GetSDFTextureByName(mapName);
            ASSERT_TRUE(map.has_value()) << mapName;
            EXPECT_EQ(map->guid(), sticker.glitterMap.guid());
            ++maps;
        }
    // The loop proves that nothing is missing, and the totals that nothing is left over. Three
    // sets of seven stickers, for example, call for exactly 21 pictures and 3 maps.
    EXPECT_EQ(stickers->stickerSprites.size(), pictures);
    EXPECT_EQ(stickers->epicSDFs.size(), maps);
    EXPECT_EQ(Errors(), "");
}

// The loader warms the sticker looks up behind its bar: each name the shipped list gives finds
// its shader once the content is registered, so none is left out.
TEST_F(ShippedStickerSetsTest, TheShaderWarmUpFindsEveryShaderItLists) {
    auto shaders = Assets().LoadAsync<engine::ShaderCollection>(StartupContent::kGameShadersGuid).WaitForCompletion();
    ASSERT_NE(shaders, nullptr);
    EXPECT_EQ(Errors(), "");
    std::ifstream file(std::string(TOYEGGS_CONTENT_DATA) + "/shaders/GameShaders.json");
    // Plain auto copies the array out of the temporary parse result; a reference would dangle
    // after this line. A file that cannot be read makes parse throw, which fails the test.
    const auto listed = nlohmann::json::parse(file)["variants"];
    EXPECT_EQ(shaders->variantCount(), static_cast<int>(listed.size()));
    // A set, since several variants may name the same shader.
    std::set<std::string> names;
    for (const auto& variant : listed) names.insert(variant["shader"].get<std::string>());
    // Equal counts would not notice a sticker shader dropped from both sides, so the names that
    // the sticker materials use are looked for one by one.
    for (const char* name : {StickerMaterials::kPreviewShader, StickerMaterials::kDecalShader, StickerMaterials::kBakedShader,
                             StickerMaterials::kTrayImageShader})
        EXPECT_TRUE(names.count(name)) << name;
}

} // namespace

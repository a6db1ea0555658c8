/*
 * Drives a shelf item through showing, hiding, clearing and destruction, and checks which stickers
 * it builds from the player's saved records. The fixture registers fake pictures and maps, lists
 * them in the catalogue of the shared shelves container and stores one sticker mesh, after which
 * each test saves records and then builds an item by hand. Showing the item fills its sticker list
 * at once, while a sticker's mesh and textures arrive only when its loads end. Tests therefore
 * step frames until a sticker is built, or release a held asset at a chosen moment. Saved records
 * and catalogue live in singletons, so records must be saved before the display that is to find
 * them.
 */
#include "game/collection/ShelfItem.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/templates/BakedStickerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/collection/ShelvesContainer.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/PlayerData.h"
#include "game/core/StickersCollectionData.h"
#include "game/phases/sticker/BakedSticker.h"
#include "game/phases/sticker/StickersMeshManager.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::LogLevel;
using engine::Vector3;
using Mode = gametest::FakeAssets::Mode;
using Kind = gametest::FakeAssets::Kind;
using Code::Utility::AddressablesUtility;

// Render queue expected of the sticker at place 0. A later sticker adds its place among the toy's
// records on that shelf id, so place 2 is expected at 2452.
constexpr int kFirstQueue = 2450;

// Each call makes a separate material, so two looks can be told apart by pointer even though they
// share a shader.
std::shared_ptr<engine::Material> Look(const std::string& name) {
    return std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Transparent"), name);
}

// A square from -1 to 1 whose two triangles share the diagonal between corners 0 and 2.
std::shared_ptr<engine::Mesh> Quad() {
    auto mesh = std::make_shared<engine::Mesh>("quad");
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// A shelf item built as a shelf template holds it: the toy's part under its body, the silhouette
// beside it. The shelves' catalogue lists the pictures "star" and "heart" (held until the test
// lets it finish), "bow" (held too) and the glitter maps "glitter", "sparkle" and "glimmer" (both held).
class ShelfItemTest : public gametest::GameTest {
protected:
    ShelfItemTest() {
        fakes.Add("star", Mode::Finishes, Kind::Sprite);
        fakes.Add("heart", Mode::Held, Kind::Sprite);
        fakes.Add("bow", Mode::Held, Kind::Sprite);
        fakes.Add("glitter", Mode::Finishes, Kind::Texture);
        fakes.Add("sparkle", Mode::Held, Kind::Texture);
        fakes.Add("glimmer", Mode::Held, Kind::Texture);
        auto catalogue = std::make_shared<StickersCollectionData>();
        for (const char* name : {"star", "heart", "bow"}) catalogue->stickerSprites.emplace_back(fakes.Guid(name));
        for (const char* name : {"glitter", "sparkle", "glimmer"}) catalogue->epicSDFs.emplace_back(fakes.Guid(name));
        // Runs once both lists are filled, so that the prepared data covers all six entries.
        catalogue->PrepareRawData();
        ShelvesContainer::Instance()->stickersCollectionData = catalogue;
        // The index is kept because Save stamps it on the records, which is how a saved sticker
        // names its mesh.
        meshIndex = StickersMeshManager::AddSticker(Quad());
    }

    // Assembles the item inside one construction scope that lasts until the return, so the
    // references, the template and the shelf id are all set before the scope closes.
    ShelfItem& BuildItem(const std::string& name, int shelfId = 0) {
        engine::ConstructionScope scope;
        engine::GameObject& root = engine::GameObject::Create(name);
        ShelfItem& item = root.AddComponent<ShelfItem>();
        engine::GameObject& body = engine::GameObject::Create("Body");
        body.transform().SetParent(&root.transform(), false);
        // A scale of 2 keeps local and world positions apart: a sticker put at 0.2 in world space
        // would read 0.1 locally and fail the pose check.
        body.transform().SetLocalScale({2, 2, 2});
        engine::GameObject& part = engine::GameObject::Create("Part");
        part.transform().SetParent(&body.transform(), false);
        // Starts inactive, so a part found active later was switched on by the item.
        part.SetActive(false);
        engine::GameObject& projection = engine::GameObject::Create("projection");
        projection.transform().SetParent(&body.transform(), false);
        item.projectionRenderer = &projection.AddComponent<engine::MeshRenderer>();
        item.projectionRenderer->SetSharedMaterial(silhouette);
        item.scaleBody = &body.transform();
        item.modelParts = {&part};
        item.projection = &projection;
        item.stickerPrefab = stickerTemplate;
        item.SetShelfId(shelfId);
        return item;
    }

    // The x position encodes the shelf id, 0.1 for id 0 and 0.2 for id 1, so a sticker's pose
    // tells which id its record came from. Leaving out the map gives a sticker with no glitter
    // map.
    static PlayerData::SavedSticker Record(const std::string& model, int shelfId, const std::string& sticker,
                                           const std::string& map = "") {
        PlayerData::SavedSticker record;
        record.modelName = model;
        record.shelfId = shelfId;
        record.stickerName = sticker;
        record.sdfTextureName = map;
        record.localPosition = {0.1f * static_cast<float>(shelfId + 1), 0.2f, -0.3f};
        record.localRotation = engine::Quaternion::Euler(0, 0, 30);
        record.localScale = Vector3::one();
        record.mainLocalScale = Vector3::one();
        return record;
    }
    // Replaces the whole saved list, so records of an earlier call are gone. The vector is taken
    // by value because the mesh index is written into each record before the list is moved into
    // the player data.
    void Save(std::vector<PlayerData::SavedSticker> records) {
        for (PlayerData::SavedSticker& record : records) record.stickerMeshIndex = meshIndex;
        PlayerData::Instance()->savedStickers.EditValue() = std::move(records);
    }
    // Throws if the item holds no sticker at that place, so tests assert the list's size first.
    // The object must carry a BakedSticker, as the result is dereferenced unchecked.
    static BakedSticker& StickerOf(const ShelfItem& item, size_t i) {
        return *item.stickers.at(i)->GetComponent<BakedSticker>();
    }
    static engine::Material& MaterialOf(BakedSticker& sticker) { return *sticker._meshRenderer->sharedMaterial(); }
    // A mesh on the filter is the sign that a sticker's loads have ended and it was built; an
    // entry in the item's list alone doesn't show that.
    static bool Built(BakedSticker& sticker) { return sticker._meshFilter->sharedMesh() != nullptr; }
    // Asks for the asset by the same guid that the catalogue lists, so the pointer can be compared
    // with the one set on a sticker's material. The sprite must be obtainable, since it is
    // dereferenced.
    std::shared_ptr<engine::Texture> Texture(const std::string& name) const {
        return AddressablesUtility::GetPreloadedAsset(engine::AssetReferenceT<engine::Sprite>(fakes.Guid(name)))->texture();
    }
    std::shared_ptr<engine::Texture2D> Map(const std::string& name) const {
        return AddressablesUtility::GetPreloadedAsset(engine::AssetReferenceT<engine::Texture2D>(fakes.Guid(name)));
    }

    gametest::FakeAssets fakes{world};
    int meshIndex = 0;
    std::shared_ptr<engine::Material> silhouette = Look("silhouette");
    // Held by the fixture rather than by one item, so a test can take the template away from an
    // item and give it back.
    std::shared_ptr<engine::ObjectTemplate> stickerTemplate =
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"BakedSticker", BakedStickerTemplate::Build});
};

// The argument of Hide chooses between two states: true keeps the root active and swaps the toy's
// part for its silhouette, false switches the whole root off. Show must undo either one.
TEST_F(ShelfItemTest, ShowingTheToyOrItsSilhouetteOrNeither) {
    Save({Record("robot", 0, "star")});
    ShelfItem& item = BuildItem("robot");
    engine::GameObject& part = *item.modelParts[0];

    item.Hide(true);
    EXPECT_TRUE(item.gameObject().activeSelf());
    EXPECT_FALSE(part.activeSelf());
    EXPECT_TRUE(item.projection->activeSelf());
    EXPECT_TRUE(item.stickers.empty()) << "a silhouette carries no stickers";

    item.Show();
    EXPECT_TRUE(part.activeSelf());
    EXPECT_FALSE(item.projection->activeSelf());
    EXPECT_EQ(item.stickers.size(), 1u);

    item.Hide(false);
    EXPECT_FALSE(item.gameObject().activeSelf());
    item.Show();
    EXPECT_TRUE(item.gameObject().activeSelf());
    EXPECT_EQ(item.stickers.size(), 1u) << "built once per display history";
}

TEST_F(ShelfItemTest, ACollectedToyWithoutStickersWarnsAtEachDisplayAndLooksAgainNextTime) {
    // Each record matches the item in only one respect, the first by shelf id and the second by
    // model name. Neither may count as a sticker of robot on id 0.
    Save({Record("other", 0, "star"), Record("robot", 1, "star")});
    ShelfItem& item = BuildItem("robot", 0);
    // Cleared after the build, so the number of warnings equals the number of displays so far.
    world.ClearLog();
    for (int display = 1; display <= 2; ++display) {
        item.Show();
        fakes.Step(2);
        EXPECT_EQ(world.CountLog(LogLevel::Warning, "There is no saved stickers for robot model."), display);
        // The flag has to stay false after an empty search, or the next display would not look
        // again.
        EXPECT_FALSE(item.stickerInitialized);
        EXPECT_TRUE(item.stickers.empty());
    }
    // A sticker saved since is found at the next display.
    Save({Record("robot", 0, "star")});
    item.Show();
    EXPECT_TRUE(item.stickerInitialized);
    EXPECT_EQ(item.stickers.size(), 1u);
}

// The records of this toy on shelf id 1 only, in saved order, each numbered by its place among
// them; an unlisted picture is logged and skipped without renumbering the rest.
TEST_F(ShelfItemTest, AToyOnShelfIdOneShowsOnlyThatIdsStickersEachWithItsOwnRecord) {
    Save({Record("robot", 0, "star"), Record("robot", 1, "star"), Record("robot", 1, "ghost"),
          Record("other", 1, "star"), Record("robot", 1, "star", "glitter")});
    ShelfItem& item = BuildItem("robot", 1);
    item.Show();
    EXPECT_NE(Errors().find("ghost"), std::string::npos) << Errors();
    ASSERT_EQ(item.stickers.size(), 2u);
    // The list is filled before the loads end, so both meshes are awaited before any material is
    // read.
    ASSERT_TRUE(fakes.StepUntil([&] { return Built(StickerOf(item, 0)) && Built(StickerOf(item, 1)); }));

    struct Expected {
        int queue;
        std::shared_ptr<engine::Texture> map;
    };
    // The records of robot on id 1 take places 0, 1 and 2, and the one for other takes none. The
    // unlisted picture at place 1 is dropped but keeps its number, which leaves queues 2450 and
    // 2452 rather than 2450 and 2451.
    const Expected expected[] = {{kFirstQueue, nullptr}, {kFirstQueue + 2, Map("glitter")}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        BakedSticker& sticker = StickerOf(item, i);
        EXPECT_EQ(sticker.transform().parent(), item.scaleBody.get());
        EXPECT_LT(Vector3::Distance(sticker.transform().localPosition(), {0.2f, 0.2f, -0.3f}), 1e-4f)
            << "posed from a shelf id 1 record";
        EXPECT_EQ(MaterialOf(sticker).renderQueue(), expected[i].queue);
        EXPECT_EQ(MaterialOf(sticker).GetTexture("_BaseMap"), Texture("star"));
        // For the sticker without a map the test only requires that the glitter map did not leak
        // over from its neighbour; whatever else the material holds there is accepted.
        if (expected[i].map) EXPECT_EQ(MaterialOf(sticker).GetTexture("_SDFMap"), expected[i].map);
        else EXPECT_NE(MaterialOf(sticker).GetTexture("_SDFMap"), Map("glitter"));
    }
}

TEST_F(ShelfItemTest, AfterTheStickersAreClearedTheNextDisplayRebuildsThem) {
    Save({Record("robot", 0, "star"), Record("robot", 0, "star")});
    ShelfItem& item = BuildItem("robot");
    item.Show();
    ASSERT_EQ(item.stickers.size(), 2u);
    // A copy, because ResetStickers empties the item's own list and the old objects must still be
    // looked at afterwards.
    std::vector<engine::Ref<engine::GameObject>> first = item.stickers;
    ASSERT_TRUE(fakes.StepUntil([&] { return Built(StickerOf(item, 1)); }));

    item.ResetStickers();
    EXPECT_FALSE(item.stickerInitialized);
    EXPECT_TRUE(item.stickers.empty());
    // The cleared objects are destroyed with a delay, so their references turn false only after a
    // frame has passed.
    world.Step();
    for (const auto& old : first) EXPECT_FALSE(old) << "the cleared stickers are gone";

    item.Show();
    ASSERT_EQ(item.stickers.size(), 2u);
    ASSERT_TRUE(fakes.StepUntil([&] { return Built(StickerOf(item, 0)) && Built(StickerOf(item, 1)); }));
    // Numbering starts afresh on a rebuild: the second sticker is at 2451 again, not at 2453.
    EXPECT_EQ(MaterialOf(StickerOf(item, 1)).renderQueue(), kFirstQueue + 1);
    // Counts the components under the item rather than the list, which would miss old stickers
    // left in the hierarchy.
    EXPECT_EQ(item.transform().GetComponentsInChildren<BakedSticker>().size(), 2u) << "only the new ones";
}

// The stickers' destroys are still pending when the load ends (at the next frame start, or here
// when it is waited for): whatever ended the stickers' display, nothing is built on them. A sticker still
// shown is built by the same late load.
TEST_F(ShelfItemTest, ALoadEndingAfterAClearOrTheItemsDestroyBuildsNothing) {
    enum class Then { Stay, Clear, DestroyItem };
    struct Case {
        const char* what;
        const char* sticker;
        const char* map;
        Then then;
    };
    // Each case waits on a different held asset, because one that an earlier case let finish would
    // no longer be pending.
    for (const Case c : {Case{"picture after a clear", "heart", "", Then::Clear},
                         Case{"map after a clear", "star", "sparkle", Then::Clear},
                         Case{"picture after the item's destroy", "bow", "", Then::DestroyItem},
                         Case{"map while still shown", "star", "glimmer", Then::Stay}}) {
        SCOPED_TRACE(c.what);
        Save({Record("robot", 0, c.sticker, c.map)});
        ShelfItem& item = BuildItem("robot");
        item.Show();
        ASSERT_EQ(item.stickers.size(), 1u);
        // Gives whatever isn't held time to arrive. In the map cases the picture star can finish,
        // yet the sticker must stay unbuilt until its map is there too.
        fakes.Step(2);
        engine::Ref<BakedSticker> sticker = &StickerOf(item, 0);
        ASSERT_FALSE(Built(*sticker));
        // Its own material, kept to look at once the sticker is gone.
        std::shared_ptr<engine::Material> material = sticker->_meshRenderer->material();

        // The display is ended before the asset is released, so the load's end meets a sticker
        // already marked for destruction.
        if (c.then == Then::DestroyItem) engine::Destroy(item.gameObject());
        if (c.then == Then::Clear) item.ResetStickers();
        // Exactly one asset is held in each case: the map if the case names one, otherwise the
        // picture.
        const bool heldIsMap = *c.map != '\0';
        fakes.Finish(heldIsMap ? c.map : c.sticker);
        // Asking for the asset here ends its load before the next frame begins, while the destroys
        // are still pending. Stepping first would remove the stickers and miss that order.
        if (heldIsMap) Map(c.map);
        else Texture(c.sticker);
        world.Step(2);
        if (c.then == Then::Stay) {
            ASSERT_TRUE(sticker);
            EXPECT_TRUE(Built(*sticker));
            EXPECT_EQ(material->GetTexture("_SDFMap"), Map(c.map));
            continue;
        }
        EXPECT_FALSE(sticker);
        // The material outlives its sticker through the shared pointer, so a base map still unset
        // shows that the late load wrote nothing to it.
        EXPECT_FALSE(material->GetTexture("_BaseMap")) << "nothing was built on it";
    }
    EXPECT_TRUE(Errors().empty()) << Errors();
}

// A failed build must leave the item uninitialised, so that giving the template back is enough for
// the next display to make the sticker.
TEST_F(ShelfItemTest, AnItemWithoutItsStickerTemplateSaysSoAndLooksAgainNextTime) {
    Save({Record("robot", 0, "star")});
    ShelfItem& item = BuildItem("robot");
    item.stickerPrefab = nullptr;
    item.Show();
    EXPECT_NE(Errors().find("robot"), std::string::npos) << Errors();
    EXPECT_FALSE(item.stickerInitialized);
    item.stickerPrefab = stickerTemplate;
    item.Show();
    EXPECT_EQ(item.stickers.size(), 1u);
}

TEST_F(ShelfItemTest, AnEpicItemKeepsItsSilhouetteMaterial) {
    auto viewMaterial = Look("view projection");
    for (const bool epic : {false, true}) {
        SCOPED_TRACE(epic);
        // A fresh item for each pass, since the non-epic one has already lost its silhouette
        // material.
        ShelfItem& item = BuildItem("robot");
        item.isEpic = epic;
        item.UpdateProjectionMaterial(viewMaterial);
        EXPECT_EQ(item.projectionRenderer->sharedMaterial(), epic ? silhouette : viewMaterial);
    }
}

} // namespace

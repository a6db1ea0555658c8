/*
 * Makes shelves and toys from their registered templates in a test world and holds them against
 * the art tables, the collection data and each other. The fixture registers the templates, and
 * Make finds one by name, instantiates it and steps the world once before a test looks at it. The
 * tests then drive the Shelf and its items through closing, opening, hiding and showing. Some
 * results are read right after the call and others only after further steps, so the place of each
 * step is part of what is tested. The sticker test carries a position from a played toy over to
 * its copy on the shelf.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/look/ToonMaterial.h"
#include "content/templates/CollectionArt.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/SetShelfTemplate.h"
#include "content/templates/ShelfItemBuilder.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextMesh.h"
#include "game/collection/Shelf.h"
#include "game/collection/ShelfEnvironment.h"
#include "game/collection/ShelfEnvironmentItemScale.h"
#include "game/collection/ShelfItem.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetData.h"
#include "game/core/PlayerData.h"
#include "game/interface/Moravel.h"
#include "game/interface/MoravelConfig.h"
#include "game/phases/sticker/BakedSticker.h"
#include "game/phases/sticker/StickerModel.h"
#include "tests/game/support/GameTest.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

class SetShelfTemplateTest : public gametest::GameTest {
protected:
    // Runs before each test, as gtest builds a new fixture for every one; the lookups by name
    // depend on it.
    SetShelfTemplateTest() { ContentTemplates::Register(); }

    GameObject& Make(const std::string& name) {
        const engine::ObjectTemplate* found = engine::ObjectTemplates::Find(name);
        EXPECT_NE(found, nullptr) << name;
        GameObject& root = engine::Instantiate(*found);
        // One step before the root is handed over, so tests see the object after its first frame.
        world.Step();
        return root;
    }

    // The `true` takes in inactive objects too, so hidden items are still counted.
    static std::vector<ShelfItem*> Items(GameObject& shelf) { return shelf.GetComponentsInChildren<ShelfItem>(true); }

    // Gives the first item of that name, or null when the shelf has none.
    static ShelfItem* Item(GameObject& shelf, const std::string& name) {
        for (ShelfItem* item : Items(shelf))
            if (item->gameObject().name() == name) return item;
        return nullptr;
    }

    // The collection data's epic toys of a set, by asset name.
    static std::vector<std::string> EpicNames(const std::string& setType) {
        // Stays empty when the data cannot be loaded or the set has no epic toys; the caller
        // expects a non-empty list, so either case shows up as a failure there. Null sets in the
        // list are skipped.
        std::vector<std::string> names;
        auto data = engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<ModelSetData>("ModelSetData").WaitForCompletion();
        if (!data) return names;
        for (const auto& set : data->modelSetList)
            if (set && ModelSetTypeName(set->setType) == setType)
                for (const auto& info : set->modelInfos)
                    if (info->isEpic) names.push_back(Code::Utility::AddressablesUtility::GetName(info->prefab));
        return names;
    }

    // What the player sees of the item: drawn renderers, toy's and silhouette's.
    static bool Drawn(const engine::Renderer& renderer) { return renderer.enabled() && renderer.gameObject().activeInHierarchy(); }
};

// Walks up from `at` and puts each name in front, stopping before `root`, whose own name is left
// out. A Head under a Body under the root gives "/Body/Head", and the root itself gives an empty
// path.
std::string PathIn(const Transform& root, const Transform& at) {
    std::string path;
    for (const Transform* t = &at; t && t != &root; t = t->parent()) path = "/" + t->gameObject().name() + path;
    return path;
}

// Because the path leaves out the root's name, one taken in one tree can be looked up in another
// whose root is named differently. Among siblings of the same name the first match wins; null
// means no match.
Transform* FindPath(Transform& root, const std::string& path) {
    for (Transform* t : root.GetComponentsInChildren<Transform>(true))
        if (PathIn(root, *t) == path) return t;
    return nullptr;
}

TEST_F(SetShelfTemplateTest, EverySetShelfHasItsShelfPartsAndOneItemPerToy) {
    for (const SetArt& set : CollectionArt::Sets()) {
        SCOPED_TRACE(set.setType);
        GameObject& root = Make("Shelf_" + set.setType);
        Shelf* shelf = root.GetComponent<Shelf>();
        ASSERT_NE(shelf, nullptr);
        EXPECT_EQ(ModelSetTypeName(shelf->SetType()), set.setType);
        std::string lower = set.setType;
        // The lambda takes unsigned char because std::tolower is undefined for negative char
        // values. For "Blocks" the expected setName is "blocks".
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(shelf->setName, lower);
        EXPECT_TRUE(shelf->nameTMP && shelf->localizationText && shelf->shelfObject && shelf->fullOpenFx);

        std::vector<ShelfItem*> items = Items(root);
        // Together with the count of exactly one per toy name below, this leaves no room for an
        // extra item, provided the toy names differ.
        EXPECT_EQ(items.size(), set.toys.size());
        const std::vector<std::string> epic = EpicNames(set.setType);
        EXPECT_FALSE(epic.empty());
        float tallest = 0;
        for (const ToyArt& toy : set.toys) {
            SCOPED_TRACE(toy.name);
            const auto named = std::count_if(items.begin(), items.end(),
                                             [&](ShelfItem* item) { return item->gameObject().name() == toy.name; });
            // Fatal, because the next line dereferences what Item finds.
            ASSERT_EQ(named, 1);
            ShelfItem& item = *Item(root, toy.name);
            // The flag is held against the collection data rather than the art table, so the two
            // sources must agree on which toys are epic.
            EXPECT_EQ(item.isEpic, std::find(epic.begin(), epic.end(), toy.name) != epic.end());
            EXPECT_TRUE(item.projection && item.projectionRenderer && item.siluateMaterial && item.stickerPrefab && item.scaleBody);
            EXPECT_FALSE(item.modelParts.empty());
            EXPECT_FALSE(item.modelRenderers.empty());
            // On the board, in its width, feet on its top.
            const engine::Bounds drawn = ShelfItemBuilder::DrawnBounds(item.gameObject());
            EXPECT_NEAR(drawn.min().y, root.transform().position().y, 0.01f);
            // Measured around x = 0, so this counts on the shelf standing there.
            EXPECT_GT(drawn.min().x, -SetShelfTemplate::kWidth / 2);
            EXPECT_LT(drawn.max().x, SetShelfTemplate::kWidth / 2);
            tallest = std::max(tallest, drawn.size().y);
        }
        // Only the tallest toy of the set has to reach kToyHeight; the others may be lower, but
        // none may rise above it by more than the tolerance.
        EXPECT_NEAR(tallest, SetShelfTemplate::kToyHeight, 0.01f);
        // Cleared away before the next set, so that shelves do not pile up in the world.
        engine::Destroy(root);
        world.Step();
    }
}

// The world label shows the localized "unknown" while closed, and keeps the name once opened.
TEST_F(SetShelfTemplateTest, LabelReadsUnknownWhileClosedAndTheSetNameOnceOpen) {
    Moravel::init(MoravelConfig());
    // Without a message under this key, the comparisons below would not show that the label is
    // localized.
    ASSERT_TRUE(Moravel::hasLocalizedMessage(Shelf::kUnknownKey));
    const std::string unknown = Moravel::getLocalizedString(Shelf::kUnknownKey);
    GameObject& root = Make("Shelf_Blocks");
    Shelf& shelf = *root.GetComponent<Shelf>();
    shelf.Close();
    world.Step();
    EXPECT_EQ(shelf.nameTMP->text(), unknown);
    EXPECT_EQ(shelf.nameTMP->color(), shelf.closeColor);
    shelf.Open();
    world.Step(3);
    EXPECT_EQ(shelf.nameTMP->text(), "blocks");
    EXPECT_EQ(shelf.nameTMP->color(), shelf.openColor);
    // Closing again shows that the label goes back to the unknown text after the name has been on
    // it.
    shelf.Close();
    world.Step();
    EXPECT_EQ(shelf.nameTMP->text(), unknown);
}

TEST_F(SetShelfTemplateTest, ItemShowsEitherTheToyOrItsSilhouette) {
    GameObject& root = Make("Shelf_Heroes");
    for (ShelfItem* item : Items(root)) {
        SCOPED_TRACE(item->gameObject().name());
        // No world step comes between these calls and their checks, so Hide(true) and Show must
        // each switch the renderers at once.
        item->Hide(true);
        EXPECT_TRUE(Drawn(*item->projectionRenderer));
        for (const auto& renderer : item->modelRenderers) EXPECT_FALSE(Drawn(*renderer));
        item->Show();
        EXPECT_FALSE(Drawn(*item->projectionRenderer));
        for (const auto& renderer : item->modelRenderers) EXPECT_TRUE(Drawn(*renderer));
        // Hidden once more, to show that the silhouette returns after the toy has been shown.
        item->Hide(true);
        EXPECT_TRUE(Drawn(*item->projectionRenderer));
        // The silhouette covers what the toy draws.
        const engine::Bounds toy = item->modelRenderers.front()->bounds();
        const engine::Bounds silhouette = item->projectionRenderer->bounds();
        EXPECT_LE(silhouette.min().y, toy.min().y + 1e-3f);
        EXPECT_GE(silhouette.max().y, toy.max().y - 1e-3f);

        auto viewMaterial = ToonMaterial::Plastic("View projection", engine::Color::white());
        item->UpdateProjectionMaterial(viewMaterial);
        // Compares two booleans: an ordinary item must take the material it is given, while an
        // epic one must keep another.
        EXPECT_EQ(item->projectionRenderer->sharedMaterial() == viewMaterial, !item->isEpic);
    }
}

TEST_F(SetShelfTemplateTest, EnvironmentWaitsHiddenThenPopsInWithConfetti) {
    GameObject& root = Make("Shelf_Christmas");
    Shelf& shelf = *root.GetComponent<Shelf>();
    ShelfEnvironment* environment = shelf.ShelfEnvironment();
    ASSERT_NE(environment, nullptr);
    ASSERT_GE(environment->shelfEnvironmentItems.size(), 2u);
    std::vector<ShelfEnvironmentItemScale*> items = root.GetComponentsInChildren<ShelfEnvironmentItemScale>(true);
    ASSERT_EQ(items.size(), environment->shelfEnvironmentItems.size());
    // Starts below zero so that a first delay of 0 passes. Delays must rise strictly from item to
    // item, so after the loop this holds the longest one, which the wait further down uses.
    float lastDelay = -1;
    for (ShelfEnvironmentItemScale* item : items) {
        EXPECT_FALSE(item->gameObject().activeSelf());
        EXPECT_TRUE(item->useSpawnFx && item->spawnFx);
        EXPECT_GT(item->delayToShowUp, lastDelay);
        lastDelay = item->delayToShowUp;
    }

    shelf.ShowEnviroment(false);
    shelf.SpawnFullOpenFx();
    // Gives the particle systems time to emit before their particles are counted.
    world.StepSeconds(0.3);
    ASSERT_TRUE(shelf.activeFullOpenFx);
    int confetti = 0;
    for (auto* system : shelf.activeFullOpenFx->GetComponentsInChildren<engine::ParticleSystem>()) confetti += system->particleCount();
    EXPECT_GT(confetti, 20);
    // Together with the 0.3 seconds already passed, the last item has 0.8 seconds beyond its delay
    // to grow to full scale.
    world.StepSeconds(lastDelay + 0.5);
    for (ShelfEnvironmentItemScale* item : items) {
        EXPECT_TRUE(item->gameObject().activeSelf());
        EXPECT_NEAR(item->transform().localScale().x, 1.0f, 1e-3f);
    }
    shelf.HideEnviroment(true);
    // Read without a step: the items must be gone as soon as HideEnviroment(true) returns, whereas
    // the confetti is checked one step later.
    for (ShelfEnvironmentItemScale* item : items) EXPECT_FALSE(item->gameObject().activeSelf());
    world.Step();
    EXPECT_FALSE(shelf.activeFullOpenFx);
}

// A sticker stuck on the played toy, kept as the sticker step keeps it (under the animated
// body, in its space), comes back on the shelf item's toy at the same spot of the same piece.
TEST_F(SetShelfTemplateTest, BakedStickerFromAPlayedToysRecordLandsOnTheItemsToy) {
    for (const char* toyName : {"Heroes_Captain", "Mages_Frost", "Blocks_Cat"}) {
        const engine::ObjectTemplate* toyTemplate = engine::ObjectTemplates::Find(toyName);
        SCOPED_TRACE(toyName);
        ASSERT_NE(toyTemplate, nullptr);
        // Placed away from the origin and turned by 35 degrees, so a record kept in world space
        // instead of the body's would land in the wrong spot on the shelf.
        GameObject& played = engine::Instantiate(*toyTemplate, {2, 1, 3}, engine::Quaternion::Euler(0, 35, 0));
        world.Step();
        Transform* body = played.GetComponent<StickerModel>()->ProjectionBody();
        ASSERT_NE(body, nullptr);
        // The front-most point of the body's largest piece: on its surface.
        engine::MeshRenderer* piece = nullptr;
        // Largest by the squared diagonal of the bounds, which orders sizes as the diagonal would
        // without a square root. Disabled renderers are passed over.
        for (auto* renderer : body->GetComponentsInChildren<engine::MeshRenderer>())
            if (renderer->enabled() && (!piece || renderer->bounds().size().sqrMagnitude() > piece->bounds().size().sqrMagnitude()))
                piece = renderer;
        ASSERT_NE(piece, nullptr);
        const auto& vertices = piece->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices();
        // Lowest z in the piece's own space. Being a vertex, it lies on the mesh, and the same
        // local point can be looked up on the shelf's copy.
        const Vector3 local = *std::min_element(vertices.begin(), vertices.end(), [](Vector3 a, Vector3 b) { return a.z < b.z; });
        GameObject& sticker = GameObject::Create("Sticker");
        // Placed in world space first and parented after, with the position kept, so the local
        // pose read below is the sticker's place in the body's space.
        sticker.transform().SetPosition(piece->transform().TransformPoint(local));
        sticker.transform().SetParent(body, true);
        PlayerData::SavedSticker record;
        record.modelName = toyName;
        record.localPosition = sticker.transform().localPosition();
        record.localRotation = sticker.transform().localRotation();

        // The set is the part before the underscore: in "Heroes_Captain" it stands at index 6,
        // which gives "Heroes" and the template "Shelf_Heroes".
        std::string setType = std::string(toyName).substr(0, std::string(toyName).find('_'));
        GameObject& shelf = Make("Shelf_" + setType);
        ShelfItem* item = Item(shelf, toyName);
        ASSERT_NE(item, nullptr);
        // As the item rebuilds a record.
        GameObject& baked = engine::Instantiate(*item->stickerPrefab);
        baked.transform().SetParent(item->scaleBody.get(), true);
        // Set after parenting, so that the recorded pose is taken in the space of scaleBody, as it
        // was in that of the played body.
        baked.transform().SetLocalPosition(record.localPosition);
        baked.transform().SetLocalRotation(record.localRotation);
        ASSERT_NE(baked.GetComponent<BakedSticker>(), nullptr);

        ASSERT_FALSE(item->modelParts.empty());
        // Finds the same piece in the shelf's toy by its path of names, which needs both toys to
        // have the same hierarchy below their roots.
        Transform* twin = FindPath(item->modelParts.front()->transform(), PathIn(played.transform(), piece->transform()));
        ASSERT_NE(twin, nullptr);
        // Sent through the twin's own transform, so the shelf toy's scale and pose are part of the
        // expected position.
        const Vector3 expected = twin->TransformPoint(local);
        EXPECT_LT((baked.transform().position() - expected).magnitude(), 1e-3f);
        engine::Bounds surface = twin->GetComponent<engine::MeshRenderer>()->bounds();
        // The sticker may lie right on a face of the box, where rounding could put it just
        // outside; the margin allows for that.
        surface.extents = surface.extents + Vector3::one() * 1e-3f;
        EXPECT_TRUE(surface.Contains(baked.transform().position()));
        // The sticker goes with the played toy and the baked one with the shelf, as each is
        // parented beneath it, so the next toy starts with neither around.
        engine::Destroy(played);
        engine::Destroy(shelf);
        world.Step();
    }
}

} // namespace

/*
 * Instantiates the registered sticker templates and checks that their parts line up, then checks
 * that each toy in the collection refers to the sticker template. Registration has to come before
 * any lookup by name, so the helper and the toy test both start with it. The geometry checks
 * compare the projector's box with the quad and then the baked mesh with that same box, which
 * links all three.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "content/templates/CollectionArt.h"
#include "content/templates/ContentTemplates.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/phases/location/LocationModel.h"
#include "game/phases/sticker/BakedSticker.h"
#include "game/phases/sticker/Sticker.h"
#include "tests/game/support/GameTest.h"

namespace {

// A missing template throws with its name, so the test fails with a readable reason instead of
// dereferencing null.
const engine::ObjectTemplate& Registered(const char* name) {
    ContentTemplates::Register();
    const engine::ObjectTemplate* found = engine::ObjectTemplates::Find(name);
    if (!found) throw std::runtime_error(std::string("no template ") + name);
    return *found;
}

class StickerTemplatesTest : public gametest::GameTest {};

// What Sticker relies on: the quad under the scalable child, the projector beside it with the
// quad's box, hidden until its cut arrives; the baked copy's mesh in that same space.
TEST_F(StickerTemplatesTest, TheStickerAndItsBakedCopyShareOneSpace) {
    Sticker& sticker = *engine::Instantiate(Registered("Sticker")).GetComponent<Sticker>();
    ASSERT_TRUE(sticker.scaleablePoint && sticker.stickerMeshRenderer && sticker.decalMesh);
    engine::Transform& projector = sticker.decalMesh->transform();
    EXPECT_EQ(projector.parent(), sticker.scaleablePoint.get());
    EXPECT_EQ(sticker.stickerMeshRenderer->transform().parent(), sticker.scaleablePoint.get());
    EXPECT_FALSE(projector.gameObject().activeSelf());
    ASSERT_TRUE(sticker.decalMesh->material());
    ASSERT_TRUE(sticker.stickerMeshRenderer->sharedMaterial());
    const engine::Mesh& quad = *sticker.stickerMeshRenderer->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh();
    const engine::Bounds quadBox = quad.bounds();
    const engine::Vector3 box = projector.localScale();
    // Extents are half sizes, so a quad reaching from -0.5 to 0.5 needs a projector scale of 0.5,
    // not 1.
    EXPECT_NEAR(box.x, quadBox.extents.x, 1e-5);
    EXPECT_NEAR(box.y, quadBox.extents.y, 1e-5);
    EXPECT_GT(box.z, 0.0f) << "a box with depth";
    EXPECT_LT(box.z, box.x) << "but shallow";
    for (engine::Vector3 normal : quad.normals()) EXPECT_FLOAT_EQ(normal.z, -1) << "facing the viewer";

    BakedSticker& baked = *engine::Instantiate(Registered("BakedSticker")).GetComponent<BakedSticker>();
    ASSERT_TRUE(baked.scalablePoint && baked._meshFilter && baked._meshRenderer);
    EXPECT_EQ(baked._meshFilter->transform().parent(), baked.scalablePoint.get());
    EXPECT_EQ(&baked._meshFilter->gameObject(), &baked._meshRenderer->gameObject());
    // With the projector's scale and no offset, a mesh cut in the projector's box keeps its size
    // under the baked copy's scalable point.
    EXPECT_LT(engine::Vector3::Distance(baked._meshFilter->transform().localScale(), box), 1e-6f);
    EXPECT_LT(baked._meshFilter->transform().localPosition().magnitude(), 1e-6f);
    ASSERT_TRUE(baked._meshRenderer->sharedMaterial());
    EXPECT_TRUE(Errors().empty()) << Errors();
}

TEST_F(StickerTemplatesTest, EveryToyRebuildsItsStickersFromTheStickerTemplate) {
    ContentTemplates::Register();
    for (const SetArt& set : CollectionArt::Sets())
        for (const ToyArt& toy : set.toys) {
            SCOPED_TRACE(toy.name);
            engine::GameObject& root = engine::Instantiate(*engine::ObjectTemplates::Find(toy.name));
            LocationModel* model = root.GetComponent<LocationModel>();
            // The model is tested before its prefab is read, so a toy without a LocationModel ends
            // the test here and is named by the trace.
            ASSERT_TRUE(model && model->stickerPrefab);
            EXPECT_EQ(model->stickerPrefab->name, "Sticker");
            engine::GameObject& sticker = engine::Instantiate(*model->stickerPrefab);
            EXPECT_TRUE(sticker.GetComponent<Sticker>());
            // Both objects go before the next toy is made, so toys do not pile up in the scene.
            engine::Destroy(root);
            engine::Destroy(sticker);
            world.Step();
        }
}

} // namespace

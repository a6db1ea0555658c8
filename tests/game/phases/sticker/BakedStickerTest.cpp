/*
 * Builds baked stickers from saved records and checks their pose, mesh, draw queue and material
 * values, and what they show and log when the stored mesh cannot be read. A mesh added to
 * StickersMeshManager yields an index, the record carries that index, and Create uses it to find
 * the mesh again. The last test gets its record from a live sticker stuck on a toy and compares
 * both surfaces corner by corner in world space. The chosen set and the decal worker are shared by
 * the whole program, so the fixtures put them back when a test ends.
 */
#include "game/phases/sticker/BakedSticker.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/BakedStickerTemplate.h"
#include "content/templates/StickerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/phases/sticker/Sticker.h"
#include "game/phases/sticker/StickerModel.h"
#include "game/phases/sticker/StickersMeshManager.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::LogLevel;
using engine::Vector3;

// In the body's own units. BuildToy scales the toy by 1.2, which makes it 0.48 in the world.
constexpr float kToyRadius = 0.4f;

// A flat square of two triangles, clearly different from the sphere that is stored beside it.
std::shared_ptr<engine::Mesh> Patch() {
    auto mesh = std::make_shared<engine::Mesh>("patch");
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetUVs(0, std::vector<engine::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Puts the corners into world space, so that meshes held by differently placed objects can be
// compared directly. The order of the corners is kept, and the last test pairs them by index.
std::vector<Vector3> WorldVertices(const engine::Mesh& mesh, const engine::Transform& space) {
    std::vector<Vector3> world;
    const engine::Matrix4x4 toWorld = space.localToWorldMatrix();
    for (Vector3 v : mesh.vertices()) world.push_back(toWorld.MultiplyPoint(v));
    return world;
}

// Baked stickers as the shelves make them: the shipped template, under a toy's body, built
// from a record once its picture (and glitter map) is in.
class BakedStickerTest : public gametest::GameTest {
protected:
    BakedStickerTest() {
        // The set is static and outlives a test. Clearing it here and in the destructor keeps one
        // test's choice out of the next.
        GameStash::set = nullptr;
        fakes.Add("star", gametest::FakeAssets::Mode::Finishes, gametest::FakeAssets::Kind::Sprite);
    }
    ~BakedStickerTest() override { GameStash::set = nullptr; }

    BakedSticker& MakeBaked(engine::Transform* parent = nullptr) {
        engine::GameObject& object = engine::Instantiate(kTemplate, parent);
        return *object.GetComponent<BakedSticker>();
    }
    static engine::Material& MaterialOf(BakedSticker& baked) { return *baked._meshRenderer->sharedMaterial(); }
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
        return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4, name), name);
    }
    // The values differ so that a mix-up between them shows. The main scale, position and rotation
    // belong to the sticker's root, while the other scale and the angle offset belong to its
    // scalable point.
    static PlayerData::SavedSticker Record(int meshIndex) {
        PlayerData::SavedSticker record;
        record.modelName = "toy";
        record.stickerName = "star";
        record.localPosition = {0.1f, 0.2f, -0.3f};
        record.localRotation = engine::Quaternion::Euler(10, 20, 0);
        record.stickerAngleOffset = {0, 0, 30};
        record.localScale = {1.5f, 1, 1};
        record.mainLocalScale = {0.9f, 0.9f, 0.9f};
        record.stickerMeshIndex = meshIndex;
        return record;
    }

    const engine::ObjectTemplate kTemplate{"BakedSticker", BakedStickerTemplate::Build};
    gametest::FakeAssets fakes{world};
};

TEST_F(BakedStickerTest, ARecordIsPosedAndDrawnWithItsOwnStoredMeshAndQueue) {
    // The records below use the two meshes in crossed order, the first sticker taking the second
    // mesh, so a lookup by anything but the stored index would fail.
    const int first = StickersMeshManager::AddSticker(Patch());
    const int second = StickersMeshManager::AddSticker(PrimitiveMesh::Sphere(1));
    std::shared_ptr<engine::Sprite> star = Picture("star");
    // Later records of a toy draw over earlier ones, each from its own copy of the material.
    struct Case {
        int id;
        int meshIndex;
        int queue;
    };
    std::vector<BakedSticker*> made;
    // The queue is 2450 plus the id, so id 2 gives 2452.
    for (const Case c : {Case{0, second, 2450}, Case{2, first, 2452}}) {
        SCOPED_TRACE(c.id);
        BakedSticker& baked = MakeBaked();
        baked.Create(c.id, Record(c.meshIndex), star, nullptr);
        made.push_back(&baked);
        EXPECT_EQ(MaterialOf(baked).renderQueue(), c.queue);
        EXPECT_EQ(MaterialOf(baked).GetTexture("_BaseMap"), star->texture());
        EXPECT_EQ(baked._meshFilter->sharedMesh(), StickersMeshManager::GetMesh(c.meshIndex));
        EXPECT_TRUE(baked._meshRenderer->enabled());
        EXPECT_LT(engine::Vector3::Distance(baked.transform().localPosition(), {0.1f, 0.2f, -0.3f}), 1e-5f);
        // The dot product of two equal unit rotations is 1, so a value this close to 1 means the
        // same rotation.
        EXPECT_GT(engine::Quaternion::Dot(baked.transform().localRotation(), engine::Quaternion::Euler(10, 20, 0)), 1 - 1e-6f);
        EXPECT_LT(engine::Vector3::Distance(baked.transform().localScale(), {0.9f, 0.9f, 0.9f}), 1e-5f);
        EXPECT_LT(engine::Vector3::Distance(baked.scalablePoint->localScale(), {1.5f, 1, 1}), 1e-5f);
        EXPECT_NEAR(baked.scalablePoint->localEulerAngles().z, 30, 1e-3);
    }
    EXPECT_EQ(MaterialOf(*made[0]).renderQueue(), 2450) << "the later sticker left the earlier one's material";
    EXPECT_TRUE(Errors().empty()) << Errors();
}

TEST_F(BakedStickerTest, OnlyAFlipBookRecordSetsTheGlitterMapWhileEveryRecordSetsItsSheet) {
    const int index = StickersMeshManager::AddSticker(Patch());
    auto templateMap = std::make_shared<engine::Texture2D>(1, 1, "template map");
    auto glitter = std::make_shared<engine::Texture2D>(2, 2, "glitter");
    struct Case {
        const char* what;
        std::shared_ptr<engine::Texture> sdf;
        std::shared_ptr<engine::Texture> expected;
    };
    // A null glitter map stands for a plain sticker, which has to keep the map its material
    // already had.
    for (const Case& c : {Case{"flip-book", glitter, glitter}, Case{"plain", nullptr, templateMap}}) {
        SCOPED_TRACE(c.what);
        BakedSticker& baked = MakeBaked();
        // A known map is put in before Create, so that a map left alone can be told from one
        // overwritten with null.
        baked._meshRenderer->sharedMaterial()->SetTexture("_SDFMap", templateMap);
        PlayerData::SavedSticker record = Record(index);
        // Both cases carry the same sheet values, since these have to reach the material with or
        // without a glitter map: x gives the columns and y the rows.
        record.flipBookScale = {4, 3};
        record.flipBookSpeed = 18;
        record.flipBookTextureScale = 0.85f;
        baked.Create(1, record, Picture("star"), c.sdf);
        engine::Material& material = MaterialOf(baked);
        EXPECT_EQ(material.GetTexture("_SDFMap"), c.expected);
        EXPECT_FLOAT_EQ(material.GetFloat("_ColumnsX"), 4);
        EXPECT_FLOAT_EQ(material.GetFloat("_RowsY"), 3);
        EXPECT_FLOAT_EQ(material.GetFloat("_Speed"), 18);
        EXPECT_FLOAT_EQ(material.GetFloat("_TextureScale"), 0.85f);
    }
}

TEST_F(BakedStickerTest, ARecordPastTheStoreShowsNothingAndSaysWhich) {
    StickersMeshManager::AddSticker(Patch());
    BakedSticker& baked = MakeBaked();
    // This test stored a single mesh, so there is nothing behind index 5.
    baked.Create(0, Record(5), Picture("star"), nullptr);
    EXPECT_FALSE(baked._meshFilter->sharedMesh());
    EXPECT_FALSE(baked._meshRenderer->enabled());
    EXPECT_NE(Errors().find("Sticker - 5"), std::string::npos) << Errors();
    // Only the renderer is switched off. The object itself is still active two steps later.
    world.Step(2);
    EXPECT_TRUE(baked.gameObject().activeInHierarchy());
}

// The store reads a file that is no sticker mesh as none and says nothing: the shelf's sticker
// is the one to tell of the loss, and the file stays as it was.
TEST_F(BakedStickerTest, ARecordWhoseFileIsNoStickerMeshShowsNothingAndSaysWhich) {
    const std::filesystem::path file = data.path() / "Stickers" / "0.sticker";
    std::filesystem::create_directories(file.parent_path());
    const std::string garbage = "not a sticker mesh";
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before Create looks for the mesh.
    std::ofstream(file, std::ios::binary) << garbage;
    // With the count at 1, index 0 lies within the store, so the content of the file is what makes
    // the lookup fail and not the range.
    store->SetInt("stickersMeshIndex", 1);
    BakedSticker& baked = MakeBaked();
    baked.Create(0, Record(0), Picture("star"), nullptr);
    EXPECT_FALSE(baked._meshFilter->sharedMesh());
    EXPECT_FALSE(baked._meshRenderer->enabled());
    // The message names the sticker and the toy from the record, then the id given to Create, then
    // the mesh index.
    EXPECT_NE(Errors().find("[BakedSticker] star on toy (shelf 0): sticker mesh 0 is missing or unreadable"), std::string::npos)
        << Errors();
    // Read back in binary mode, so the comparison covers the exact bytes that were written.
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

// A toy whose body is a sphere, posed off the axes, the same on the live side and the baked one.
class LiveAndBakedStickerTest : public BakedStickerTest {
protected:
    LiveAndBakedStickerTest() {
        // Runs the projection work at once on the calling thread, so the result does not depend on
        // when another thread finishes.
        engine::DecalProjector::SetWorker([](std::function<void()> work) { work(); });
    }
    // The worker is static, so the empty function takes the test's own out again before other
    // tests run.
    ~LiveAndBakedStickerTest() override { engine::DecalProjector::SetWorker({}); }

    // Makes a root, an animated child and a body that carries the mesh. Every toy gets the same
    // pose, so the live and the shelved sticker can be compared in world space without any
    // conversion.
    static StickerModel& BuildToy(const std::string& name) {
        engine::ConstructionScope scope;
        engine::GameObject& root = engine::GameObject::Create(name);
        root.transform().SetPositionAndRotation(kToyPosition, engine::Quaternion::Euler(0, 35, 10));
        root.transform().SetLocalScale({1.2f, 1.2f, 1.2f});
        StickerModel& model = root.AddComponent<StickerModel>();
        engine::GameObject& animated = engine::GameObject::Create("Animated");
        animated.transform().SetParent(&root.transform(), false);
        model.projectionAnimator = &animated.AddComponent<engine::Animator>();
        engine::GameObject& body = engine::GameObject::Create("Body");
        body.transform().SetParent(&animated.transform(), false);
        body.transform().SetLocalPosition({0, 0.3f, 0});
        body.AddComponent<engine::MeshFilter>().SetSharedMesh(PrimitiveMesh::Sphere(kToyRadius));
        return model;
    }
    // The sphere's centre is the body's position, not the root's: the body sits 0.3 up inside the
    // toy, which the scale of 1.2 makes 0.36 in the world.
    static Vector3 Centre(const StickerModel& model) { return model.ProjectionBody()->position(); }

    static constexpr Vector3 kToyPosition{0.5f, -0.2f, 1.0f};
};

TEST_F(LiveAndBakedStickerTest, TheBakedCopyCoversTheSurfaceTheLiveStickerCoveredUnderItsFinalPush) {
    fakes.Add("glitter", gametest::FakeAssets::Mode::Finishes, gametest::FakeAssets::Kind::Texture);
    StickerModel& live = BuildToy("toy");
    const Vector3 centre = Centre(live);
    const float radius = kToyRadius * 1.2f;
    engine::GameObject& stickerObject = engine::Instantiate(engine::ObjectTemplate{"Sticker", StickerTemplate::Build});
    Sticker& sticker = *stickerObject.GetComponent<Sticker>();
    StickerInfo info;
    info.sprite = engine::AssetReferenceT<engine::Sprite>(fakes.Guid("star"));
    info.glitterMap = engine::AssetReferenceT<engine::Texture2D>(fakes.Guid("glitter"));
    info.isFlipBook = true;
    info.scale = {1.4f, 1, 1};
    info.angleOffset = {0, 0, 25};
    sticker.InitializeSticker(2, info, {live.ProjectionBody()->gameObject().GetComponent<engine::MeshFilter>()});
    // On the surface, facing into it, off the toy's axes; as the phase leaves it after a drag.
    const Vector3 out = Vector3{-0.35f, 0.3f, -0.88f}.normalized();
    // The pose has to be set before Stick, which cuts the surface from where the sticker stands.
    // Looking along the reversed outward direction makes it face into the sphere.
    stickerObject.transform().SetPositionAndRotation(centre + out * radius, engine::Quaternion::LookRotation(out * -1));
    sticker.Stick(live);
    // The push takes time to finish, so the live corners are read only after these steps.
    world.StepSeconds(0.4);

    std::vector<PlayerData::SavedSticker>& saved = PlayerData::Instance()->savedStickers.EditValue();
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_TRUE(sticker.decalMesh->gameObject().activeSelf()) << "the live sticker shows its projection";
    const std::shared_ptr<engine::Mesh>& cut = sticker.decalMesh->resultMesh();
    ASSERT_TRUE(cut);
    // Three corners would make one triangle at most, too little to compare two surfaces by.
    ASSERT_GT(cut->vertexCount(), 3);
    const std::vector<Vector3> liveWorld = WorldVertices(*cut, sticker.decalMesh->transform());

    StickerModel& shelved = BuildToy("toy on the shelf");
    // The record's pose is relative to the toy's body, so the copy is made under the body of the
    // second toy and not under its root.
    BakedSticker& baked = MakeBaked(shelved.ProjectionBody());
    baked.Create(0, saved[0], Picture("star"), std::make_shared<engine::Texture2D>(2, 2, "glitter"));
    ASSERT_EQ(baked._meshFilter->sharedMesh(), StickersMeshManager::GetMesh(saved[0].stickerMeshIndex));
    const std::vector<Vector3> bakedWorld = WorldVertices(*baked._meshFilter->sharedMesh(), baked._meshFilter->transform());
    // The loop below pairs the corners by index, which needs equal counts.
    ASSERT_EQ(bakedWorld.size(), liveWorld.size());

    // The baked copy lies where the cut was made, on the toy's surface (the sphere's facets are
    // a little inside it); the live one only moved off it by its push, the same for every corner.
    const Vector3 push = liveWorld[0] - bakedWorld[0];
    // The push may be at most the decal lift enlarged by 1.4, the largest factor in the sticker's
    // scale, with a little room for rounding.
    const float pushLimit = Sticker::kDecalLift * 1.4f + 1e-4f;
    EXPECT_GT(push.magnitude(), 0.0f);
    EXPECT_LE(push.magnitude(), pushLimit);
    for (size_t i = 0; i < bakedWorld.size(); ++i) {
        const float fromCentre = Vector3::Distance(bakedWorld[i], centre);
        EXPECT_LE(fromCentre, radius + 1e-4f) << i;
        // With a world radius of 0.48, the corners may lie between about 0.466 and 0.48 from the
        // centre.
        EXPECT_GE(fromCentre, radius * 0.97f) << i;
        EXPECT_LT(Vector3::Distance(liveWorld[i] - bakedWorld[i], push), 1e-4f) << i;
    }
    // And it reaches as far as the quad did: the cut spans the quad's width on the surface.
    engine::Bounds bounds = baked._meshRenderer->bounds();
    // The right side is the side of the unscaled quad under the toy's scale of 1.2. The diagonal
    // of the box has to exceed it, so a cut that covered only part of the quad's width would be
    // noticed.
    EXPECT_GT(bounds.size().magnitude(), StickerTemplate::kHalfSize * 2 * 1.2f);
    EXPECT_TRUE(Errors().empty()) << Errors();
}

} // namespace

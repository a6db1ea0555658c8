/*
 * Takes a sticker through set-up, following a surface, release, the pop, projection and saving,
 * with time moved by hand through the world. InitializeSticker prepares materials and targets,
 * Stick starts the timed part, and stepping the world carries it on. Projection work stops in a
 * held queue, so a test chooses when the decal mesh is ready and can look at the state before and
 * after. Results are read from the live saved records, the preference file and the sticker folder.
 */
#include "game/phases/sticker/Sticker.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameStash.h"
#include "game/core/ModelInfo.h"
#include "game/core/ModelSet.h"
#include "game/core/PlayerData.h"
#include "game/phases/sticker/StickerModel.h"
#include "game/phases/sticker/StickersMeshManager.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::LogLevel;
using engine::Vector3;

bool Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) { return Vector3::Distance(a, b) < tolerance; }

// 2 x 2 in its own xy plane, facing -z.
std::shared_ptr<engine::Mesh> Quad() {
    auto mesh = std::make_shared<engine::Mesh>("quad");
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetNormals(std::vector<Vector3>(4, {0, 0, -1}));
    mesh->SetUVs(0, std::vector<engine::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // The winding agrees with the normals: for 0, 1, 2 the edges (0, 2, 0) and (2, 2, 0) have the
    // cross product (0, 0, -4), which points to -z like the normals set above.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::shared_ptr<engine::Material> NewMaterial(const std::string& name) {
    return std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Transparent"), name);
}

// Projections wait here until the test lets them run.
class HeldWorker {
public:
    HeldWorker() {
        // The callback keeps this object's address, which is why copying is deleted. The
        // destructor puts an empty worker back, so that no later projection pushes into a vector
        // that is gone.
        engine::DecalProjector::SetWorker([this](std::function<void()> work) { jobs.push_back(std::move(work)); });
    }
    ~HeldWorker() { engine::DecalProjector::SetWorker({}); }
    HeldWorker(const HeldWorker&) = delete;
    HeldWorker& operator=(const HeldWorker&) = delete;

    std::vector<std::function<void()>> jobs;
};

// A toy whose body is one quad facing -z at the origin, and a sticker built as the template is:
// a preview quad under a scalable child, and an inactive projector child.
class StickerTest : public gametest::GameTest {
protected:
    // The fake assets are added before any test calls Info, which looks up their Guids.
    // GameStash::set is static and outlives a test, so it is cleared here and again in the
    // destructor; with no set, records carry the toy's own name.
    StickerTest() {
        fakes.Add("star", gametest::FakeAssets::Mode::Finishes, gametest::FakeAssets::Kind::Sprite);
        fakes.Add("glitter", gametest::FakeAssets::Mode::Finishes, gametest::FakeAssets::Kind::Texture);
        GameStash::set = nullptr;
        BuildToy();
        sticker = &BuildSticker();
    }
    ~StickerTest() override { GameStash::set = nullptr; }

    void BuildToy() {
        engine::ConstructionScope scope;
        engine::GameObject& root = engine::GameObject::Create("toy");
        model = &root.AddComponent<StickerModel>();
        engine::GameObject& animated = Child("animator", root);
        model->projectionAnimator = &animated.AddComponent<engine::Animator>();
        engine::GameObject& body = Child("body", animated);
        part = &body.AddComponent<engine::MeshFilter>();
        part->SetSharedMesh(Quad());
    }

    // Each call makes a further sticker over the same two template materials and leaves earlier
    // stickers in the scene. Tests that need several assign the result to the sticker member or
    // keep a reference of their own.
    Sticker& BuildSticker() {
        engine::ConstructionScope scope;
        engine::GameObject& root = engine::GameObject::Create("sticker");
        Sticker& made = root.AddComponent<Sticker>();
        engine::GameObject& scalable = Child("scalable", root);
        made.scaleablePoint = &scalable.transform();
        engine::GameObject& quad = Child("quad", scalable);
        quad.AddComponent<engine::MeshFilter>().SetSharedMesh(Quad());
        made.stickerMeshRenderer = &quad.AddComponent<engine::MeshRenderer>();
        made.stickerMeshRenderer->SetSharedMaterial(previewTemplate);
        engine::GameObject& projector = Child("projector", root);
        projector.transform().SetLocalScale({0.25f, 0.25f, 0.25f});
        made.decalMesh = &projector.AddComponent<engine::DecalProjector>();
        made.decalMesh->SetMaterial(decalTemplate);
        projector.SetActive(false);
        return made;
    }

    static engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetParent(&parent.transform(), false);
        return object;
    }

    // The scale (2, 1, 1) and the 30 degree angle are uneven on purpose of the checks: they come
    // back in the saved record's localScale and stickerAngleOffset. A plain sticker's glitterMap
    // stays at its default.
    StickerInfo Info(bool flipBook) const {
        StickerInfo info;
        info.sprite = engine::AssetReferenceT<engine::Sprite>(fakes.Guid("star"));
        if (flipBook) info.glitterMap = engine::AssetReferenceT<engine::Texture2D>(fakes.Guid("glitter"));
        info.isFlipBook = flipBook;
        info.scale = {2, 1, 1};
        info.angleOffset = {0, 0, 30};
        return info;
    }

    // Picked as the phase does, held over the toy's surface just in front of it, and released.
    void PickAndStick(int id = 0) {
        sticker->InitializeSticker(id, Info(false), {part});
        // The toy stands at the origin without turn or scale, so this world position is also the
        // local position expected in the record. It lies within the quad, which reaches from -1 to
        // 1 in x and y.
        sticker->transform().SetPosition({0.2f, 0.1f, -0.05f});
        sticker->Stick(*model);
    }

    // This is the live list, not a copy: clearing it or adding to it changes what the next Stick
    // compares against.
    std::vector<PlayerData::SavedSticker>& Saved() { return PlayerData::Instance()->savedStickers.EditValue(); }
    // Looked up on each call, because InitializeSticker replaces the template with the sticker's
    // own copy. A reference taken before that call would still show the template.
    engine::Material& Preview() { return *sticker->stickerMeshRenderer->sharedMaterial(); }
    engine::Material& Decal() { return *sticker->decalMesh->material(); }
    bool StoredFile(int index) const {
        // Several tests expect no file. A write still waiting in the queue would let them pass
        // wrongly, so the queue is emptied first.
        engine::FileWriter::Shared().Flush();
        return std::filesystem::exists(data.path() / "Stickers" / (std::to_string(index) + ".sticker"));
    }

    gametest::FakeAssets fakes{world};
    HeldWorker worker;
    // Both templates are member initialisers, so they exist by the time the constructor body calls
    // BuildSticker.
    std::shared_ptr<engine::Material> previewTemplate = NewMaterial("preview");
    std::shared_ptr<engine::Material> decalTemplate = NewMaterial("decal");
    StickerModel* model = nullptr;
    engine::MeshFilter* part = nullptr;
    Sticker* sticker = nullptr;
};

TEST_F(StickerTest, LaterStickersDrawOverEarlierOnesWithTheirOwnMaterials) {
    sticker->InitializeSticker(4, Info(false), {part});
    // The queues are a base plus the sticker's id: id 4 gives 3000 + 4 for the preview and 2450 +
    // 4 for the decal, so a higher id draws later in both.
    EXPECT_EQ(Preview().renderQueue(), 3004);
    EXPECT_EQ(Decal().renderQueue(), 2454);
    ASSERT_TRUE(sticker->Texture());
    EXPECT_EQ(sticker->Name(), "star");
    EXPECT_EQ(Preview().GetTexture("_MainTex"), sticker->Texture());
    EXPECT_EQ(Decal().GetTexture("_BaseMap"), sticker->Texture());
    EXPECT_EQ(sticker->DecalMeshRenderer().sharedMaterial().get(), &Decal()) << "the projector shows the copy";
    ASSERT_EQ(sticker->decalMesh->targets().size(), 1u);
    EXPECT_EQ(sticker->decalMesh->targets()[0].get(), part);

    Sticker& next = BuildSticker();
    next.InitializeSticker(5, Info(false), {part});
    // Preview() and Decal() still mean the first sticker, since next is only a local reference.
    // Had the materials been shared, id 5 would have moved these to 3005 and 2455.
    EXPECT_EQ(Preview().renderQueue(), 3004) << "a later sticker leaves the earlier one's materials";
    EXPECT_EQ(Decal().renderQueue(), 2454);
    EXPECT_NE(previewTemplate->renderQueue(), 3004);
    EXPECT_NE(decalTemplate->renderQueue(), 2454);
    EXPECT_FALSE(decalTemplate->HasProperty("_BaseMap"));
}

TEST_F(StickerTest, OnlyAFlipBookGlittersOnPreviewAndDecal) {
    // The plain one comes after the flip-book on the same sticker: a glitter map must not linger.
    for (bool flipBook : {true, false}) {
        StickerInfo info = Info(flipBook);
        info.flipBookScale = {4, 2};
        info.flipSpeed = 12;
        sticker->InitializeSticker(0, info, {part});
        std::shared_ptr<engine::Texture> glitter = Preview().GetTexture("_SDFMap");
        EXPECT_EQ(glitter != nullptr, flipBook);
        // In the plain round glitter is null, so this also demands that the decal has lost the map
        // from the round before.
        EXPECT_EQ(Decal().GetTexture("_SDFMap"), glitter) << flipBook;
        if (glitter) {
            EXPECT_EQ(glitter->name(), "glitter");
        }
        // The flip-book numbers are expected in both rounds: they are set even when isFlipBook is
        // false, and only the glitter map depends on the flag.
        for (engine::Material* material : {&Preview(), &Decal()}) {
            EXPECT_FLOAT_EQ(material->GetFloat("_ColumnsX"), 4);
            EXPECT_FLOAT_EQ(material->GetFloat("_RowsY"), 2);
            EXPECT_FLOAT_EQ(material->GetFloat("_Speed"), 12);
            EXPECT_FLOAT_EQ(material->GetVector("_OuterOutlineSettings").y, 0.02f);
            EXPECT_FLOAT_EQ(material->GetVector("_OuterOutlineSettings").w, 0);
        }
    }
}

TEST_F(StickerTest, ARecordRebuildsTheStickerWithoutTargetsOrFlipBook) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2, "heart"), "heart");
    sticker->InitializeSticker(2, sprite, {1.5f, 1, 1}, {0, 0, 45}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(sticker->Name(), "heart");
    EXPECT_TRUE(Near(sticker->transform().localScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(sticker->StickerScaleable().localScale(), {1.5f, 1, 1}));
    EXPECT_NEAR(sticker->StickerScaleable().localEulerAngles().z, 45, 1e-3);
    // This overload numbers its queues in the same way: id 2 gives 3002 and 2452.
    EXPECT_EQ(Preview().renderQueue(), 3002);
    EXPECT_EQ(Decal().renderQueue(), 2452);
    EXPECT_TRUE(sticker->decalMesh->targets().empty());
    EXPECT_FALSE(Preview().HasProperty("_ColumnsX"));
    // SetAsOneScale acts only on a sticker at zero scale, so the recorded 0.5 stays. After
    // SetAsZeroScale it gives a scale of one and does not bring the 0.5 back.
    sticker->SetAsOneScale();
    EXPECT_TRUE(Near(sticker->transform().localScale(), {0.5f, 0.5f, 0.5f})) << "shown only after hidden";
    sticker->SetAsZeroScale();
    sticker->SetAsOneScale();
    EXPECT_TRUE(Near(sticker->transform().localScale(), Vector3::one()));
}

TEST_F(StickerTest, FollowingTheSurfaceDependsOnTheFrameTime) {
    struct Case {
        double frame;
        float moved;
    };
    // The share of the way covered in one call is 21 times the frame time, capped at 1: 1/60 s
    // gives 0.35, 1/30 s gives 0.7, and 0.1 s would give 2.1 and so arrives exactly.
    for (const Case c : {Case{1.0 / 60, 21.0f / 60}, Case{1.0 / 30, 0.7f}, Case{0.1, 1}}) {
        world.SetFrameTime(c.frame);
        world.Step();
        sticker->transform().SetPosition(Vector3::zero());
        sticker->transform().SetRotation(engine::Quaternion::identity());
        sticker->UpdateTransform({1, 0, 0}, {0, 0, -1});
        EXPECT_NEAR(sticker->transform().position().x, c.moved, 1e-4) << c.frame;
    }
    // Along the surface's normal into it, whatever side the sticker came from, and never rolled
    // (the last frame time, 0.1 s, turns it all the way at once).
    for (Vector3 normal : {Vector3{1, 0, 0}, Vector3{0, 0.6f, -0.8f}, Vector3{0.6f, 0, 0.8f}, Vector3{0, 0, 1}}) {
        // Starting again from identity, which looks along +z, keeps the cases independent. The
        // last normal then asks for a full half turn, where the old and new forward are exactly
        // opposite.
        sticker->transform().SetRotation(engine::Quaternion::identity());
        sticker->UpdateTransform({0, 0, 0}, normal);
        EXPECT_TRUE(Near(sticker->transform().forward(), normal * -1, 1e-3f)) << normal.x << normal.y << normal.z;
        const float roll = sticker->transform().rotation().eulerAngles().z;
        // An angle just below 360 is as good as zero: remainder turns 359.999 into -0.001, where a
        // plain comparison with 0 would fail.
        EXPECT_NEAR(std::remainder(roll, 360.0f), 0, 1e-2);
    }
}

// The pop and what follows it at different frame rates: the pose and record are taken only once
// the pop is over, and the projection replaces the preview only once its mesh exists.
TEST_F(StickerTest, StickPopsThenParentsRecordsAndShowsTheProjection) {
    for (double frame : {1.0 / 60, 1.0 / 30}) {
        SCOPED_TRACE(frame);
        // Both rounds place the same sticker on the same toy and shelf. With the first round's
        // record left in the list, the second would count as a repeat and get no record.
        Saved().clear();
        sticker = &BuildSticker();
        world.SetFrameTime(frame);
        world.ClearLog();
        // An earlier stored mesh, so the record's index is the store's and not a default.
        const int earlier = StickersMeshManager::AddSticker(Quad());
        PickAndStick();
        // Still inside the pop, where the scale overshoots one but stays within 1.2.
        world.StepSeconds(0.045);
        const float popped = sticker->transform().localScale().x;
        EXPECT_GT(popped, 1.0f);
        EXPECT_LE(popped, 1.2f + 1e-4f);
        EXPECT_EQ(sticker->transform().parent(), nullptr) << "not yet";
        EXPECT_TRUE(worker.jobs.empty()) << "projected only once stuck";
        EXPECT_TRUE(Saved().empty());
        // Brings the total to 0.105 s plus one frame. The extra frame covers the rounding of the
        // pop's end to whole frames, which is coarser at 1/30 s.
        world.StepSeconds(0.06 + frame);
        EXPECT_TRUE(Near(sticker->transform().localScale(), Vector3::one()));
        ASSERT_EQ(sticker->transform().parent(), model->ProjectionBody());
        ASSERT_EQ(Saved().size(), 1u);
        const PlayerData::SavedSticker record = Saved()[0];
        EXPECT_EQ(record.modelName, "toy") << "no chosen set: the toy's own name";
        EXPECT_EQ(record.stickerName, "star");
        EXPECT_EQ(record.shelfId, 0);
        EXPECT_TRUE(Near(record.localPosition, {0.2f, 0.1f, -0.05f}));
        // This is the scale from the sticker's info, not that of its transform, which has just
        // been checked to be one.
        EXPECT_TRUE(Near(record.localScale, {2, 1, 1}));
        EXPECT_NEAR(record.stickerAngleOffset.z, 30, 1e-3);
        EXPECT_TRUE(world.HasLog(LogLevel::Info, "star saved ("));
        EXPECT_NE(Stored("savedStickers").find("star"), std::string::npos) << "stored at once";

        // The projection is still out: the preview stays and the decal waits.
        world.Step(3);
        EXPECT_TRUE(sticker->stickerMeshRenderer->enabled());
        EXPECT_FALSE(sticker->decalMesh->gameObject().activeSelf());
        ASSERT_FALSE(worker.jobs.empty());
        const engine::Vector4 offset = Decal().GetVector("_VertexOffsetDirection");
        EXPECT_FLOAT_EQ(Decal().GetFloat("_UseVertexOffset"), 1);
        EXPECT_TRUE(Decal().IsKeywordEnabled("USE_VERTEX_OFFSET"));
        // The sticker was never turned, so +z leads from it into the body, whose quad faces -z.
        EXPECT_NEAR(offset.z, 1, 1e-4);
        // Running the job finishes the projection, and the steps after it let the world take up
        // the result. The list is emptied at the end of each round, so the last job belongs to
        // this sticker.
        worker.jobs.back()();
        world.Step(2);
        EXPECT_TRUE(sticker->decalMesh->gameObject().activeSelf());
        EXPECT_FALSE(sticker->stickerMeshRenderer->enabled());
        // The record is written when the pop ends, but its mesh index can be right only once the
        // mesh is stored. With the earlier quad at index 0, the sticker's mesh is 1.
        EXPECT_EQ(Saved()[0].stickerMeshIndex, earlier + 1);
        EXPECT_TRUE(StoredFile(earlier + 1));
        // What a run killed now would find: the phase never ended, so only the sticker saved it.
        const std::string onDisk = engine::PreferenceStore(prefsFile()).GetString("savedStickers");
        // The text was read by a second store opened on the preference file, so a value held only
        // in the running store's memory would not be found.
        EXPECT_NE(onDisk.find("\"stickerMeshIndex\":" + std::to_string(earlier + 1)), std::string::npos) << onDisk;
        world.Step(2);
        // The decal sits 0.015 back against the sticker's forward, here at (0, 0, -0.015), on the
        // side the quad faces.
        EXPECT_TRUE(Near(sticker->decalMesh->transform().localPosition(),
                         sticker->transform().forward() * -0.015f));
        // The next round expects an empty queue during its pop, so this round's jobs must not stay
        // behind.
        worker.jobs.clear();
    }
}

TEST_F(StickerTest, WithAChosenSetTheRecordNamesTheToyTemplateAndItsShelf) {
    fakes.Add("robot", gametest::FakeAssets::Mode::Finishes, gametest::FakeAssets::Kind::Template);
    auto set = std::make_shared<ModelSet>();
    set->shelfId = 3;
    auto toy = std::make_shared<ModelInfo>();
    toy->prefab = fakes.TemplateReference("robot");
    set->modelInfos.push_back(toy);
    // Called after the toy is in modelInfos, so that there is an entry for it to find.
    set->CheckForCurrentModelInfo();
    GameStash::set = set;
    PickAndStick();
    world.StepSeconds(0.2);
    // No held job is run here: toy name and shelf are in the record before the projection has a
    // mesh.
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].modelName, "robot");
    EXPECT_EQ(Saved()[0].shelfId, 3);
}

TEST_F(StickerTest, ARepeatedPlacementIsShownButNeitherRecordedNorStored) {
    PlayerData::SavedSticker first;
    // Model name, sticker name and shelf together mark a repeat. PickAndStick yields toy, star and
    // shelf 0, which match this record although its position is far away; the copy below differs
    // by shelf alone.
    first.modelName = "toy";
    first.stickerName = "star";
    first.shelfId = 0;
    first.stickerMeshIndex = 7;
    first.localPosition = {9, 9, 9};
    Saved().push_back(first);
    // Same sticker on another shelf's toy: a record of its own.
    PlayerData::SavedSticker otherShelf = first;
    otherShelf.shelfId = 3;
    Saved().push_back(otherShelf);

    PickAndStick();
    world.StepSeconds(0.2);
    ASSERT_EQ(worker.jobs.size(), 1u) << "projected all the same";
    worker.jobs[0]();
    world.Step(3);
    EXPECT_TRUE(sticker->decalMesh->gameObject().activeSelf());
    EXPECT_FALSE(sticker->stickerMeshRenderer->enabled());
    ASSERT_EQ(Saved().size(), 2u);
    EXPECT_EQ(Saved()[0].stickerMeshIndex, 7);
    EXPECT_TRUE(Near(Saved()[0].localPosition, {9, 9, 9})) << "the first placement is kept";
    // The store is untouched in this test, so a mesh stored by mistake would get index 0. The
    // existing record keeps its 7.
    EXPECT_FALSE(StoredFile(0));
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "star saved ("));
}

TEST_F(StickerTest, ADestroyedStickerNeitherStoresNorTouchesItsRecord) {
    struct Case {
        const char* when;
        double afterStick;
    };
    // Mid-pop, and once its projection is out.
    for (const Case c : {Case{"popping", 0.03}, Case{"awaiting", 0.2}}) {
        SCOPED_TRACE(c.when);
        Saved().clear();
        worker.jobs.clear();
        sticker = &BuildSticker();
        PickAndStick();
        world.StepSeconds(c.afterStick);
        // Counted before the sticker goes: none in mid-pop, one when the projection is awaited.
        // Destroying the sticker must neither add a record nor take one away.
        const size_t records = Saved().size();
        engine::Destroy(sticker->gameObject());
        // Lets the destruction take effect before the held work runs, so that the projection
        // finishes for a sticker that no longer exists.
        world.Step(2);
        // Mid-pop there is nothing to run, since a projection is asked for only after the pop. In
        // the other case the job completes and its result must be dropped without a file or an
        // error.
        for (auto& job : worker.jobs) job();
        world.StepSeconds(0.2);
        EXPECT_EQ(Saved().size(), records);
        EXPECT_FALSE(StoredFile(0));
        EXPECT_TRUE(Errors().empty()) << Errors();
    }
}

} // namespace

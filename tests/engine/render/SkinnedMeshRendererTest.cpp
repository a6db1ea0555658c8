/*
 * Poses a two-bone rig and checks the mesh that the renderer skins from it, down to the draws a
 * recording backend receives. The fixture builds the strip, its bones and its bind poses in
 * BuildRig; a test then moves bones or swaps the mesh, steps the world and reads single vertices
 * through Skinned. Expected positions follow from the strip's layout, where column c owns vertices
 * 2c and 2c + 1, so 1, 5 and 9 are the top of the first, middle and last columns. The remaining
 * tests cover bounds, re-skinning only on change, missing bones, bad indices and the bone weights
 * a mesh stores.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/World.h"

namespace engine {
namespace {

// Compares by component within 1e-4, since skinned positions come out of matrix products and
// rarely match exactly.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Fills the first two of the four influences; the others keep index 0 with weight 0 and so add
// nothing.
BoneWeight Weights(int first, float firstWeight, int second = 0, float secondWeight = 0) {
    BoneWeight weight;
    weight.boneIndex = {first, second, 0, 0};
    weight.weight = {firstWeight, secondWeight, 0, 0};
    return weight;
}

// A strip along x from 0 to 2, 0.2 high, facing the camera: columns at x 0, 0.5, 1, 1.5, 2 (the
// vertex below, then above). The root bone at 0 holds the left half, the joint at 1 the right, the
// middle column is shared half and half. Each half is its own sub-mesh.
std::shared_ptr<Mesh> Strip() {
    auto mesh = std::make_shared<Mesh>("strip");
    std::vector<Vector3> vertices;
    std::vector<BoneWeight> weights;
    for (int column = 0; column < 5; ++column) {
        float x = column * 0.5f;
        vertices.insert(vertices.end(), {{x, -0.1f, 0}, {x, 0.1f, 0}});
        // Columns 0 and 1 follow bone 0 alone, column 2 both bones equally, columns 3 and 4 bone 1
        // alone.
        BoneWeight weight = column < 2 ? Weights(0, 1) : column == 2 ? Weights(0, 0.5f, 1, 0.5f) : Weights(1, 1);
        weights.insert(weights.end(), {weight, weight});
    }
    mesh->SetVertices(vertices);
    mesh->SetNormals(std::vector<Vector3>(vertices.size(), {0, 0, -1}));
    // Sub-mesh 0 spans columns 0 to 2 and sub-mesh 1 columns 2 to 4, so vertices 4 and 5 belong to
    // both and the halves stay joined when the strip bends.
    mesh->SetTriangles({0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4}, 0);
    mesh->SetTriangles({4, 5, 7, 4, 7, 6, 6, 7, 9, 6, 9, 8}, 1);
    mesh->SetBoneWeights(weights);
    return mesh;
}

class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        GameObject& eye = GameObject::Create("camera");
        eye.transform().SetPosition({1, 0, -10});
        camera = &eye.AddComponent<Camera>();
        BuildRig();
    }

    // Makes a fresh rig, skin over root over joint, and points the fixture's members at it. It can
    // run again within a test once the old skin is destroyed, as the missing-bone test does.
    void BuildRig() {
        skin = &GameObject::Create("skin");
        root = &GameObject::Create("root").transform();
        root->SetParent(&skin->transform());
        joint = &GameObject::Create("joint").transform();
        joint->SetParent(root);
        // Has to come before the bind poses are taken: they record where the joint stands, here at
        // x 1, the middle of the strip.
        joint->SetLocalPosition({1, 0, 0});
        mesh = Strip();
        // Each bone's bind pose takes the mesh into that bone's space as it stands now.
        mesh->SetBindPoses({root->worldToLocalMatrix() * skin->transform().localToWorldMatrix(),
                            joint->worldToLocalMatrix() * skin->transform().localToWorldMatrix()});
        renderer = &skin->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetBones({root, joint});
        // The two materials are named after the halves, so a draw can be matched to its sub-mesh
        // by name.
        auto shader = Shader::Find("Unlit/VertexColor");
        renderer->SetSharedMaterials({std::make_shared<Material>(shader, "left"), std::make_shared<Material>(shader, "right")});
    }

    // Returns a copy of the posed vertex; tests step the world after changing the pose and before
    // reading it.
    Vector3 Skinned(int vertex) const { return renderer->skinnedMesh().vertices()[vertex]; }

    engine::testing::World world;
    NullRenderBackend backend{true};
    // Holds on to the backend above, so it must stay declared after it: members are built in this
    // order and destroyed in reverse.
    ScopedRenderBackend installed{backend};
    Camera* camera = nullptr;
    GameObject* skin = nullptr;
    Transform* root = nullptr;
    Transform* joint = nullptr;
    std::shared_ptr<Mesh> mesh;
    SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinnedMeshRendererTest, AtTheBindPoseTheMeshDrawsAsBuiltEachSubMeshWithItsMaterial) {
    world.Step();
    const Mesh& skinned = renderer->skinnedMesh();
    ASSERT_EQ(skinned.vertexCount(), mesh->vertexCount());
    for (int v = 0; v < mesh->vertexCount(); ++v) ExpectNear(Skinned(v), mesh->vertices()[v], "vertex " + std::to_string(v));
    EXPECT_EQ(skinned.triangles(1), mesh->triangles(1));
    ASSERT_EQ(backend.draws().size(), 2u);
    for (const auto& draw : backend.draws()) {
        EXPECT_EQ(draw.command.mesh, &skinned) << "the posed copy is drawn, not the shared mesh";
        EXPECT_EQ(draw.command.material->name(), draw.command.subMesh == 0 ? "left" : "right");
    }
    // The message is evaluated only when the expectation fails, so front() is not reached on an
    // empty log.
    EXPECT_TRUE(world.log().empty()) << world.log().front().text;
}

TEST_F(SkinnedMeshRendererTest, PosedBonesBendTheStripByTheirWeights) {
    struct Case {
        const char* name;
        // Takes the bones as arguments, so a pose needs no capture and is applied to whichever rig
        // the loop passes in.
        std::function<void(Transform& root, Transform& joint)> pose;
        // The top vertex of the first, middle and last columns.
        Vector3 start, middle, tip;
    };
    const Case cases[] = {
        {"root raised carries the joint along", [](Transform& r, Transform&) { r.SetLocalPosition({0, 1, 0}); },
         {0, 1.1f, 0}, {1, 1.1f, 0}, {2, 1.1f, 0}},
        {"joint pushed back moves its half, the middle by half", [](Transform&, Transform& j) { j.SetLocalPosition({1, 0, 1}); },
         {0, 0.1f, 0}, {1, 0.1f, 0.5f}, {2, 0.1f, 1}},
        // (x, y) about the joint turns to (-y, x): the tip stands up over the joint.
        {"joint bent a quarter turn up", [](Transform&, Transform& j) { j.SetLocalEulerAngles({0, 0, 90}); },
         {0, 0.1f, 0}, {0.95f, 0.05f, 0}, {0.9f, 1, 0}},
    };
    for (const Case& c : cases) {
        // The cases share one rig, so each starts by putting both bones back at the bind pose;
        // otherwise a pose would add to the one before it.
        root->SetLocalPosition({0, 0, 0});
        root->SetLocalRotation(Quaternion::identity());
        joint->SetLocalPosition({1, 0, 0});
        joint->SetLocalRotation(Quaternion::identity());
        c.pose(*root, *joint);
        world.Step();
        ExpectNear(Skinned(1), c.start, std::string(c.name) + ": start");
        ExpectNear(Skinned(5), c.middle, std::string(c.name) + ": middle");
        ExpectNear(Skinned(9), c.tip, std::string(c.name) + ": tip");
    }
}

TEST_F(SkinnedMeshRendererTest, NormalsTurnWithTheirBones) {
    joint->SetLocalEulerAngles({0, 90, 0});
    world.Step();
    const std::vector<Vector3>& normals = renderer->skinnedMesh().normals();
    ExpectNear(normals[0], {0, 0, -1}, "the root's half keeps facing the camera");
    ExpectNear(normals[9], Quaternion::Euler({0, 90, 0}) * Vector3(0, 0, -1), "the joint's half turns with it");
    // Vertex 5 mixes two unit normals at right angles, whose plain average is only about 0.71
    // long, so this holds only if the blend is normalized again.
    EXPECT_NEAR(normals[5].magnitude(), 1, 1e-5f) << "a blended normal is unit length";
}

TEST_F(SkinnedMeshRendererTest, WeightsAreScaledToSumToOneAndAVertexWithoutWeightStaysPut) {
    auto small = std::make_shared<Mesh>("three");
    small->SetVertices({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}});
    small->SetTriangles({0, 1, 2}, 0);
    // The weights sum to 0.5, 0.2 and 0. The first two are scaled up to 1, while the last has
    // nothing to scale and must keep its vertex where the mesh has it.
    small->SetBoneWeights({Weights(0, 0.25f, 1, 0.25f), Weights(1, 0.2f), Weights(1, 0)});
    // The bones still stand where BuildRig put them, so the strip's bind poses fit this mesh too.
    small->SetBindPoses(mesh->bindPoses());
    renderer->SetSharedMesh(small);
    // Lifts the joint by 2: a vertex fully on it rises by 2, one shared equally with the root by
    // 1.
    joint->SetLocalPosition({1, 2, 0});
    world.Step();
    ExpectNear(Skinned(0), {1, 1, 0}, "a quarter and a quarter blend as half and half");
    ExpectNear(Skinned(1), {2, 2, 0}, "a lone weight of 0.2 moves the vertex all the way");
    ExpectNear(Skinned(2), {2, 1, 0}, "no weight, no movement");
}

TEST_F(SkinnedMeshRendererTest, BoundsFollowThePoseAndTheObject) {
    world.Step();
    ExpectNear(renderer->bounds().max(), {2, 0.1f, 0}, "bind pose");
    joint->SetLocalEulerAngles({0, 0, 90});
    // No step runs between the turn and this read, so bounds() has to take in the new pose by
    // itself. The largest x comes from the lower edge: the vertex (2, -0.1) is (1, -0.1) from the
    // joint and turns to (0.1, 1), so it lands at (1.1, 1).
    ExpectNear(renderer->bounds().max(), {1.1f, 1, 0}, "bent: the tip stands over the joint");
    ExpectNear(renderer->bounds().min(), {0, -0.1f, 0}, "bent");
    skin->transform().SetPosition({5, 0, 0});
    ExpectNear(renderer->bounds().max(), {6.1f, 1, 0}, "the whole rig moved with its object");
}

TEST_F(SkinnedMeshRendererTest, ThePoseIsSkinnedAgainOnlyWhenABoneOrTheMeshChanged) {
    world.Step();
    // The version stands in for the skinning work: as long as it stays the same, the posed mesh
    // was not written again.
    uint64_t version = renderer->skinnedMesh().version();
    world.Step(3);
    // A transform outside the rig changes here, which must not count as a bone moving.
    GameObject::Create("bystander").transform().SetPosition({3, 3, 3});
    world.Step();
    EXPECT_EQ(renderer->skinnedMesh().version(), version) << "nothing of the rig moved";

    joint->SetLocalPosition({1, 1, 0});
    world.Step();
    EXPECT_NE(renderer->skinnedMesh().version(), version);
    version = renderer->skinnedMesh().version();
    // Writing equal values must not count as a change, so code may set a pose every frame without
    // paying for skinning.
    joint->SetLocalPosition({1, 1, 0});
    root->SetLocalPosition(root->localPosition());
    world.Step();
    EXPECT_EQ(renderer->skinnedMesh().version(), version) << "set again to where they were";

    // This is a copy, so the edit reaches the mesh only through SetVertices below.
    std::vector<Vector3> vertices = mesh->vertices();
    vertices[1].y = 0.3f;
    mesh->SetVertices(vertices);
    world.Step();
    ExpectNear(Skinned(1), {0, 0.3f, 0}, "an edit to the shared mesh shows");
    // The joint is still raised by 1 from above, so the top of the last column stands at 0.1 + 1.
    ExpectNear(Skinned(9), {2, 1.1f, 0}, "in the current pose");
}

TEST_F(SkinnedMeshRendererTest, AMissingBoneHoldsItsVerticesAtTheBindPoseWithOneError) {
    struct Case {
        const char* name;
        // The lambdas capture the fixture and read joint, renderer and mesh when called, so they
        // act on the rig that BuildRig has just made for their case.
        std::function<void()> breakRig;
        const char* error;
    };
    const Case cases[] = {
        {"joint destroyed", [this] { world.scene().Destroy(joint->gameObject()); },
         "bone 1 of mesh 'strip' is missing"},
        {"joint not given", [this] { renderer->SetBones({root}); }, "bone 1 of mesh 'strip' is missing"},
        {"no bind pose for the joint",
         [this] { mesh->SetBindPoses({mesh->bindPoses()[0]}); }, "bone 1 of mesh 'strip' is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the last case's rig and its log entries, so that the counts below belong to
        // this case alone. The fixture's pointers into the old rig are replaced by BuildRig.
        world.scene().Destroy(*skin);
        world.Step();
        world.ClearLog();
        BuildRig();
        // Poses the joint while it still works. Its half then has to come back from z 1 to z 0,
        // which tells a return to the bind pose from a freeze in the last pose.
        joint->SetLocalPosition({1, 0, 1});
        world.Step();
        c.breakRig();
        world.Step();
        // Changes the pose after the break, so the mesh is skinned again with the bone still
        // missing and the error could be logged a second time.
        root->SetLocalPosition({0, 1, 0});
        world.Step(3);
        ExpectNear(Skinned(1), {0, 1.1f, 0}, "the root still drives its half");
        ExpectNear(Skinned(9), {2, 0.1f, 0}, "the missing bone's half is back at its bind pose");
        // Half of it follows the root up by 1 and half stays: 0.1 + 0.5 = 0.6.
        ExpectNear(Skinned(5), {1, 0.6f, 0}, "the shared column half way");
        EXPECT_EQ(world.CountLog(LogLevel::Error, c.error), 1);
        EXPECT_EQ(world.log().size(), 1u);
    }
}

TEST_F(SkinnedMeshRendererTest, BadWeightsOrNoMeshDrawSafely) {
    auto bad = Strip();
    std::vector<BoneWeight> weights = bad->boneWeights();
    // The rig has bones 0 and 1, so -1 and 7 fall outside it on either side. Both must be caught
    // before they index the bone list.
    weights[0] = Weights(-1, 1);
    weights[9] = Weights(7, 1);
    bad->SetBoneWeights(weights);
    bad->SetBindPoses(mesh->bindPoses());
    renderer->SetSharedMesh(bad);
    root->SetLocalPosition({0, 1, 0});
    // Two frames, so an error repeated each frame would show in the counts below.
    world.Step(2);
    ExpectNear(Skinned(0), {0, -0.1f, 0}, "a negative index holds the bind pose");
    ExpectNear(Skinned(9), {2, 0.1f, 0}, "an index past the bones holds the bind pose");
    ExpectNear(Skinned(1), {0, 1.1f, 0}, "the rest follows the root");
    EXPECT_EQ(world.CountLog(LogLevel::Error, "bone -1 of mesh 'strip' is missing"), 1);
    EXPECT_EQ(world.CountLog(LogLevel::Error, "bone 7 of mesh 'strip' is missing"), 1);

    renderer->SetSharedMesh(nullptr);
    world.Step();
    Renderer::Geometry geometry;
    EXPECT_FALSE(renderer->PrepareGeometry(*camera, geometry));
    EXPECT_TRUE(backend.draws().empty());
}

TEST(MeshBoneWeights, TravelWithTheVerticesAndAWrongCountIsRefused) {
    // Catches the log that the refused call writes, for HasLog to search.
    engine::testing::World world;
    Mesh mesh("quad");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    mesh.SetBoneWeights({Weights(0, 1), Weights(0, 1)});
    // A refused call leaves nothing behind: the weights are not cut or padded to fit the three
    // vertices.
    EXPECT_TRUE(mesh.boneWeights().empty());
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Mesh 'quad': bone weights has 2 entries for 3 vertices"));
    mesh.SetBoneWeights({Weights(0, 1), Weights(0, 1), Weights(1, 1)});
    mesh.SetBindPoses({Matrix4x4::identity(), Matrix4x4::Translate({1, 0, 0})});
    // Copying the mesh has to bring along the weights and the bind poses, not just the vertices.
    Mesh copy = mesh;
    EXPECT_EQ(copy.boneWeights()[2].boneIndex[0], 1);
    EXPECT_EQ(copy.bindPoses()[1].m, Matrix4x4::Translate({1, 0, 0}).m);
    mesh.Clear();
    EXPECT_TRUE(mesh.boneWeights().empty());
    EXPECT_TRUE(mesh.bindPoses().empty());
}

} // namespace
} // namespace engine

/*
 * Builds small meshes by hand, lets a decal cut them with its box, and compares the resulting mesh
 * corner by corner. A source object holds the mesh and the decal hangs below it as a child, which
 * is the only link between the two. Objects are put together inside a construction scope, so the
 * decal starts working when that scope closes, with its settings and pose in place. Later checks
 * move the decal, swap the source mesh or switch the component off and on to see when the cut is
 * repeated. Two tests go without a source: one has authored lists to build from, the other has
 * nothing.
 */
#include "game/phases/sticker/MeshDecal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

// Compares component by component with a tolerance of 1e-5, which absorbs the float rounding of a
// trip through several transforms. The text says which corner or rule failed.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Triangles given corner by corner, each facing -z, uv0 from the corner's x and y.
std::shared_ptr<Mesh> Triangles(const std::string& name, const std::vector<std::vector<Vector3>>& subMeshes,
                                Vector3 normal = {0, 0, -1}) {
    auto mesh = std::make_shared<Mesh>(name);
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    for (const auto& corners : subMeshes)
        for (Vector3 corner : corners) {
            vertices.push_back(corner);
            uvs.push_back({corner.x, corner.y});
        }
    mesh->SetVertices(vertices);
    mesh->SetNormals(std::vector<Vector3>(vertices.size(), normal));
    mesh->SetTangents(std::vector<engine::Vector4>(vertices.size(), {1, 0, 0, 1}));
    mesh->SetUVs(0, uvs);
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    // Runs on across the sub-meshes, because they share one vertex list: with two triangles the
    // first sub-mesh gets 0, 1, 2 and the second 3, 4, 5. Corners at the same place stay separate
    // vertices.
    int next = 0;
    for (size_t s = 0; s < subMeshes.size(); ++s) {
        std::vector<int> indices;
        for (size_t i = 0; i < subMeshes[s].size(); ++i) indices.push_back(next++);
        mesh->SetTriangles(indices, static_cast<int>(s));
    }
    return mesh;
}

// Holds one source and one decal at a time. Build replaces `source`, so a test that builds in a
// loop destroys the old one first, and the decal below it goes with it.
class MeshDecalTest : public ::testing::Test {
protected:
    // A source object holding `mesh`, and a decal under it built as a template would build it.
    MeshDecal& Build(std::shared_ptr<Mesh> mesh, float offset = 0, bool removeBackfaces = true, bool serialized = true) {
        // The fields below are set after AddComponent, yet the first cut has to see them. The
        // scope holds the decal back until it closes at the return. If the caller has a scope of
        // its own open, the wait lasts until that one closes.
        engine::ConstructionScope scope;
        source = &GameObject::Create("toy");
        source->AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
        GameObject& object = GameObject::Create("emblem");
        object.transform().SetParent(&source->transform(), false);
        auto& decal = object.AddComponent<MeshDecal>();
        decal.offset = offset;
        decal.removeBackfaces = removeBackfaces;
        decal.serialized = serialized;
        decal.m_Material = material;
        return decal;
    }

    // Three indices make a triangle. The mesh is dereferenced unchecked, so call this only when
    // the decal has one.
    static int TriangleCount(MeshDecal& decal) { return static_cast<int>(decal.mesh()->triangles().size()) / 3; }

    engine::testing::World world;
    std::shared_ptr<engine::Material> material =
        std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Transparent"), "emblem");
    GameObject* source = nullptr;
};

TEST_F(MeshDecalTest, ATriangleInsideReachesTheResultWithItsOwnCornersInTheDecalsSpace) {
    std::vector<Vector3> corners{{-0.2f, -0.2f, 0}, {0, 0.3f, 0}, {0.2f, -0.2f, 0}};
    // The outer scope keeps the decal waiting after Build returns, so the poses set here count for
    // the first cut. Without it the mesh would be cut at the identity pose and the corners
    // expected below would not match.
    MeshDecal& decal = [&]() -> MeshDecal& {
        engine::ConstructionScope scope;
        MeshDecal& built = Build(Triangles("tri", {corners}));
        // The source's own pose cancels out, as the decal moves with it. Corner 0 becomes (-0.3,
        // -0.2) after the decal's shift of 0.1 and (-0.6, -0.4) after its scale of 0.5. The turn
        // by 10 degrees keeps its length of about 0.72, so it stays within the box and nothing is
        // cut off.
        source->transform().SetPosition({3, 1, 0});
        source->transform().SetEulerAngles({0, 0, 30});
        built.transform().SetLocalPosition({0.1f, 0, 0});
        built.transform().SetLocalEulerAngles({0, 0, -10});
        built.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        return built;
    }();

    ASSERT_NE(decal.mesh(), nullptr);
    // The source mesh's name, an underscore, then "emblem", which both the decal's object and its
    // material are called here.
    EXPECT_EQ(decal.mesh()->name(), "tri_emblem");
    EXPECT_TRUE(decal.meshRenderer().enabled());
    EXPECT_EQ(decal.meshRenderer().sharedMaterial(), material);
    ASSERT_EQ(decal.mesh()->vertexCount(), 3);
    EXPECT_EQ(decal.mesh()->triangles(0), (std::vector<int>{0, 1, 2}));
    std::vector<Vector2> source0, channel1;
    decal.mesh()->GetUVs(1, channel1);
    for (int i = 0; i < 3; ++i) {
        // From the source's space to the world and from there into the decal's, the space in which
        // the result's vertices are given.
        Vector3 expected = decal.transform().InverseTransformPoint(source->transform().TransformPoint(corners[i]));
        ExpectNear(decal.mesh()->vertices()[i], expected, "corner " + std::to_string(i));
        // The length must stay 1 as well: carrying the normal through the decal's scale of 0.5
        // without normalizing would give (0, 0, -2).
        ExpectNear(decal.mesh()->normals()[i], {0, 0, -1}, "a direction, turned about z only");
        EXPECT_FLOAT_EQ(channel1[i].x, corners[i].x) << "the source's own uv in channel 1";
    }
}

TEST_F(MeshDecalTest, TheBoxFaceMapsOntoTheTextureBeforeThePushAlongTheNormals) {
    // A slanted normal moves x too: uvs read after the push would leave the texture's square.
    MeshDecal& decal = Build(Triangles("edge", {{{-1, -1, 0.5f}, {1, 1, 0.5f}, {1, -1, 0.5f}}}, {0.6f, 0, -0.8f}), 0.01f);
    ASSERT_EQ(decal.mesh()->vertexCount(), 3);
    std::vector<Vector2> box;
    decal.mesh()->GetUVs(0, box);
    // The box runs from -1 to 1 in x and y, so a coordinate c maps to (c + 1) / 2: -1 gives 0 and
    // 1 gives 1.
    EXPECT_FLOAT_EQ(box[0].x, 0);
    EXPECT_FLOAT_EQ(box[0].y, 0);
    EXPECT_FLOAT_EQ(box[1].x, 1);
    EXPECT_FLOAT_EQ(box[1].y, 1);
    // The offset 0.01 times the normal (0.6, 0, -0.8) is (0.006, 0, -0.008), so (1, 1, 0.5) ends
    // at (1.006, 1, 0.492). That lies outside the box, which shows that the push comes after the
    // cut.
    ExpectNear(decal.mesh()->vertices()[1], {1.006f, 1, 0.492f}, "pushed out along its normal");
    ExpectNear(decal.mesh()->vertices()[0], {-0.994f, -1, 0.492f}, "pushed out along its normal");
}

TEST_F(MeshDecalTest, TrianglesCrossingTheBoxAreCutAndFacesLookingAwayGoByTheSetting) {
    struct Case {
        const char* name;
        std::vector<Vector3> corners;
        Vector3 normal;
        bool removeBackfaces;
        int triangles;
    };
    // With one corner inside, cutting at y = 1 leaves (0, 0), (0, 1), (1, 1), a single triangle.
    // With two inside, cutting at x = 1 leaves four corners, (-0.5, 0), (0.5, 0.5), (1, 0.4) and
    // (1, 0), hence two triangles. The last two cases keep the usual corner order and change just
    // the normal, so the facing is judged by the stored normals and not by the winding.
    const std::vector<Case> cases{
        {"one corner inside", {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}}, {0, 0, -1}, true, 1},
        {"two corners inside", {{-0.5f, 0, 0}, {0.5f, 0.5f, 0}, {3, 0, 0}}, {0, 0, -1}, true, 2},
        {"all beyond one face", {{2, 0, 0}, {2, 1, 0}, {3, 0, 0}}, {0, 0, -1}, true, 0},
        {"looking toward +z", {{-0.5f, 0, 0}, {0, 0.5f, 0}, {0.5f, 0, 0}}, {0, 0, 1}, true, 0},
        {"toward +z with back faces kept", {{-0.5f, 0, 0}, {0, 0.5f, 0}, {0.5f, 0, 0}}, {0, 0, 1}, false, 1},
    };
    for (const Case& c : cases) {
        MeshDecal& decal = Build(Triangles(c.name, {c.corners}, c.normal), 0, c.removeBackfaces);
        // A decal whose first cut is empty may have no mesh at all, so the renderer and the
        // pointer are asked before the triangles are counted.
        int made = decal.meshRenderer().enabled() && decal.mesh() ? TriangleCount(decal) : 0;
        EXPECT_EQ(made, c.triangles) << c.name;
        EXPECT_EQ(decal.meshRenderer().enabled(), c.triangles > 0) << c.name;
        // The decal is a child of the source and goes with it. The step lets the destruction take
        // effect before the next case is built.
        Destroy(*source);
        world.Step();
    }
}

TEST_F(MeshDecalTest, AllSubMeshesAreReadInOrder) {
    MeshDecal& decal = Build(Triangles("parts", {{{-0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0}},
                                                   {{0, 0, 0}, {0.5f, 0.5f, 0}, {0.5f, 0, 0}}}));
    ASSERT_EQ(TriangleCount(decal), 2);
    EXPECT_EQ(decal.mesh()->subMeshCount(), 1);
    // Index 4 is the second corner of the second triangle, 3 + 1. It would be another corner if
    // the point (0, 0, 0), common to both triangles, were merged into one vertex.
    ExpectNear(decal.mesh()->vertices()[4], {0.5f, 0.5f, 0}, "the second sub-mesh follows the first");
}

TEST_F(MeshDecalTest, AnEmptyResultSwitchesTheRendererOffAndLeavesTheLastMesh) {
    MeshDecal& decal = Build(Triangles("tri", {{{-0.5f, 0, 0}, {0, 0.5f, 0}, {0.5f, 0, 0}}}));
    std::shared_ptr<Mesh> shown = decal.mesh();
    ASSERT_TRUE(decal.meshRenderer().enabled());
    // Ten units along z take the box clear of the triangle at z = 0, so the next cut finds
    // nothing.
    decal.transform().SetLocalPosition({0, 0, 10});
    decal.Recalculate();
    EXPECT_FALSE(decal.meshRenderer().enabled());
    EXPECT_EQ(decal.mesh(), shown);
    // The pointer alone would not tell whether the mesh had been emptied in place, so its vertices
    // are counted too.
    EXPECT_EQ(shown->vertexCount(), 3);
}

TEST_F(MeshDecalTest, KeptListsRebuildOnceWhileUnkeptOnesCutAgainOnEveryEnabling) {
    for (bool serialized : {true, false}) {
        MeshDecal& decal = Build(Triangles("tri", {{{-0.5f, 0, 0}, {0, 0.5f, 0}, {0.5f, 0, 0}}}), 0, true, serialized);
        EXPECT_EQ(decal.vertices.size(), serialized ? 3u : 0u) << serialized;
        EXPECT_EQ(decal.triangles.size(), serialized ? 3u : 0u) << serialized;
        EXPECT_EQ(decal.uvs.size(), 3u) << "the projected coordinates are kept either way";

        // The source changes; an enabling cuts it again only without kept lists.
        source->GetComponent<engine::MeshFilter>()->SetSharedMesh(
            Triangles("tri", {{{-0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0}}, {{0, 0, 0}, {0.5f, 0.5f, 0}, {0.5f, 0, 0}}}));
        decal.SetEnabled(false);
        decal.SetEnabled(true);
        // The kept lists still describe the first source, one triangle. A fresh cut reads the new
        // source, whose two sub-meshes hold one triangle each.
        EXPECT_EQ(TriangleCount(decal), serialized ? 1 : 2) << serialized;
        Destroy(*source);
        world.Step();
    }
}

TEST_F(MeshDecalTest, AuthoredListsBuildTheMeshOfEveryCopyWithoutASource) {
    // The lists are filled while the scope is open, so they are there when the decal first looks
    // for something to build from. There is no parent and no source mesh.
    auto make = [&]() -> MeshDecal& {
        engine::ConstructionScope scope;
        auto& decal = GameObject::Create("emblem").AddComponent<MeshDecal>();
        decal.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
        decal.normals = std::vector<Vector3>(3, {0, 0, -1});
        decal.tangents = std::vector<engine::Vector4>(3, {1, 0, 0, 0});
        decal.uvs = {{0.5f, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        decal.originalUVs = {{0, 0}, {0, 1}, {1, 0}};
        decal.triangles = {0, 1, 2};
        decal.m_Material = material;
        return decal;
    };
    MeshDecal& first = make();
    MeshDecal& second = make();
    for (MeshDecal* decal : {&first, &second}) {
        ASSERT_NE(decal->mesh(), nullptr);
        EXPECT_TRUE(decal->meshRenderer().enabled());
        EXPECT_EQ(decal->mesh()->name(), "_emblem");
        std::vector<Vector2> box;
        decal->mesh()->GetUVs(0, box);
        EXPECT_FLOAT_EQ(box[1].y, 1);
    }
}

TEST_F(MeshDecalTest, ASkinnedSourceIsCutInItsRestPose) {
    // An optional lets the test close the scope at a chosen point, while the references made
    // inside it stay usable afterwards.
    std::optional<engine::ConstructionScope> scope(std::in_place);
    GameObject& toy = GameObject::Create("toy");
    GameObject& bone = GameObject::Create("bone");
    auto mesh = Triangles("skin", {{{-0.5f, 0, 0}, {0, 0.5f, 0}, {0.5f, 0, 0}}});
    engine::BoneWeight weight;
    weight.weight = {1, 0, 0, 0};
    mesh->SetBoneWeights(std::vector<engine::BoneWeight>(3, weight));
    mesh->SetBindPoses({engine::Matrix4x4::identity()});
    auto& skinned = toy.AddComponent<engine::SkinnedMeshRenderer>();
    skinned.SetSharedMesh(mesh);
    skinned.SetBones({&bone.transform()});
    // The vertices hang wholly on this bone, so the bent pose lies 20 units away along x, far
    // outside the decal's box. A cut of the bent pose would come out empty.
    bone.transform().SetPosition({20, 0, 0});
    GameObject& object = GameObject::Create("emblem");
    object.transform().SetParent(&toy.transform(), false);
    auto& decal = object.AddComponent<MeshDecal>();
    decal.offset = 0;
    decal.m_Material = material;
    scope.reset();
    world.Step();

    ASSERT_NE(decal.mesh(), nullptr);
    ASSERT_EQ(decal.mesh()->vertexCount(), 3);
    ExpectNear(decal.mesh()->vertices()[1], {0, 0.5f, 0}, "the rest pose, not the bent one");
}

TEST_F(MeshDecalTest, WithoutASourceNothingIsComputed) {
    // Made outside a scope and without a parent, so neither waking up nor the explicit Recalculate
    // finds anything to cut.
    auto& decal = GameObject::Create("emblem").AddComponent<MeshDecal>();
    decal.Recalculate();
    EXPECT_EQ(decal.sourceTransform(), nullptr);
    EXPECT_EQ(decal.GetComponent<engine::MeshFilter>(), nullptr) << "nothing made";
    EXPECT_TRUE(decal.vertices.empty());
}

} // namespace

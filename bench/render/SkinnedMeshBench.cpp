/*
 * Measures skinning on the CPU side by turning a chain of bones and asking the renderer for its
 * bounds. The strip, its weights and its bind poses are made once, with the bones at rest; only
 * the bone angles change inside the loop.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// One re-skin of a 400 vertex strip on a chain of four bones, each vertex shared by the two
// bones nearest it: the bones turn every iteration, so every bounds read skins afresh.
void skinned_mesh_400_vertices_4_bones(benchmark::State& state) {
    engine::testing::World world;
    GameObject& object = GameObject::Create("strip");
    std::vector<Transform*> bones;
    Transform* parent = &object.transform();
    for (int i = 0; i < 4; ++i) {
        Transform& bone = GameObject::Create("bone").transform();
        bone.SetParent(parent);
        // Each bone hangs from the one before, so these local offsets put them at x = 0, 1, 2 and
        // 3.
        bone.SetLocalPosition({i == 0 ? 0.0f : 1.0f, 0, 0});
        bones.push_back(&bone);
        parent = &bone;
    }
    auto mesh = std::make_shared<Mesh>("strip");
    std::vector<Vector3> vertices;
    std::vector<BoneWeight> weights;
    std::vector<int> triangles;
    for (int column = 0; column < 200; ++column) {
        float x = column * 4.0f / 199;
        vertices.insert(vertices.end(), {{x, -0.1f, 0}, {x, 0.1f, 0}});
        // At x = 2.5 the vertex takes half from bone 2 and half from bone 3. Past x = 3 both
        // indices are 3, so the two weights still add up to 1 on the last bone.
        int near = std::min(static_cast<int>(x), 3), next = std::min(near + 1, 3);
        float along = std::min(x - near, 1.0f);
        BoneWeight weight;
        weight.boneIndex = {near, next, 0, 0};
        weight.weight = {1 - along, along, 0, 0};
        weights.insert(weights.end(), {weight, weight});
        int at = column * 2;
        // The last column has no neighbour to join. Column 0 gives 0, 1, 3 and 0, 3, 2.
        if (column < 199) triangles.insert(triangles.end(), {at, at + 1, at + 3, at, at + 3, at + 2});
    }
    mesh->SetVertices(vertices);
    mesh->SetNormals(std::vector<Vector3>(vertices.size(), {0, 0, -1}));
    mesh->SetTriangles(triangles, 0);
    mesh->SetBoneWeights(weights);
    std::vector<Matrix4x4> bindPoses;
    // Must be read before the loop turns any bone, since these matrices define the pose in which
    // the strip is undeformed.
    for (Transform* bone : bones) bindPoses.push_back(bone->worldToLocalMatrix());
    mesh->SetBindPoses(bindPoses);
    SkinnedMeshRenderer& renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMesh(mesh);
    renderer.SetBones(bones);

    float angle = 0;
    for (auto _ : state) {
        angle += 1;
        // Local turns add up along the chain: at 1 degree each, the last bone is turned by 4.
        for (Transform* bone : bones) bone->SetLocalEulerAngles({0, 0, angle});
        benchmark::DoNotOptimize(renderer.bounds());
    }
    if (renderer.skinnedMesh().vertexCount() != 400) state.SkipWithError("the strip was not skinned");
}
BENCHMARK(skinned_mesh_400_vertices_4_bones)->Unit(benchmark::kMicrosecond);

} // namespace

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/Mesh.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// A 100 x 100 grid with the streams a turned shape has: 10,000 vertices, normals, tangents,
// one UV channel and two triangles a cell.
Mesh Grid() {
    constexpr int kSide = 100;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) {
            vertices.push_back({static_cast<float>(column), 0, static_cast<float>(row)});
            normals.push_back({0, 1, 0});
            tangents.push_back({1, 0, 0, -1});
            uvs.push_back({column / (kSide - 1.0f), row / (kSide - 1.0f)});
            if (row + 1 == kSide || column + 1 == kSide) continue;
            int at = row * kSide + column;
            triangles.insert(triangles.end(), {at, at + kSide, at + kSide + 1, at, at + kSide + 1, at + 1});
        }
    Mesh mesh("grid");
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetTangents(std::move(tangents));
    mesh.SetUVs(0, uvs);
    mesh.SetTriangles(triangles, 0);
    return mesh;
}

// What a template pays for each kept shape it asks for: a copy, later dropped.
void mesh_copy_10k_vertices(benchmark::State& state) {
    engine::testing::World world;
    const Mesh kept = Grid();
    for (auto _ : state) {
        Mesh copy(kept);
        benchmark::DoNotOptimize(copy.vertices().data());
    }
}
BENCHMARK(mesh_copy_10k_vertices)->Unit(benchmark::kMicrosecond);

// A copy that changes one stream, as the egg shell retiles its print's UVs.
void mesh_copy_set_uvs_10k_vertices(benchmark::State& state) {
    engine::testing::World world;
    const Mesh kept = Grid();
    std::vector<Vector2> uvs;
    kept.GetUVs(0, uvs);
    for (auto _ : state) {
        Mesh copy(kept);
        copy.SetUVs(0, uvs);
        benchmark::DoNotOptimize(copy.uvData(0).data());
    }
}
BENCHMARK(mesh_copy_set_uvs_10k_vertices)->Unit(benchmark::kMicrosecond);

} // namespace

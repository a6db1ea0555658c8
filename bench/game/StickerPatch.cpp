/*
 * Builds the sticker mesh in three steps: the vertex streams row by row, then the triangles that
 * index them by the same row order, then one Mesh that takes them all.
 */
#include "bench/game/StickerPatch.h"

#include <cmath>
#include <vector>

namespace bench {

std::shared_ptr<engine::Mesh> ProjectedStickerPatch() {
    constexpr int kSide = 17;
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Vector2> planar, source;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            float u = x / float(kSide - 1), v = y / float(kSide - 1);
            // 3.1 is just under pi, so the bump is almost flat at the edges and peaks near 0.02 in
            // the middle.
            float bump = 0.02f * std::sin(u * 3.1f) * std::sin(v * 3.1f);
            vertices.push_back({u * 0.1f - 0.05f, v * 0.1f - 0.05f, bump});
            normals.push_back(engine::Vector3(-bump, -bump, -1).normalized());
            tangents.push_back({1, 0, 0, -1});
            planar.push_back({u, v});
            source.push_back({0.3f + u * 0.2f, 0.6f + v * 0.1f});
        }
    std::vector<int> triangles;
    for (int y = 0; y + 1 < kSide; ++y)
        for (int x = 0; x + 1 < kSide; ++x) {
            int c = y * kSide + x;
            // Cell 0 gives 0, 17, 1 and 1, 17, 18; the 256 cells make 512 triangles.
            triangles.insert(triangles.end(), {c, c + kSide, c + 1, c + 1, c + kSide, c + kSide + 1});
        }
    auto mesh = std::make_shared<engine::Mesh>("sticker");
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetTangents(tangents);
    mesh->SetUVs(0, planar);
    mesh->SetUVs(1, source);
    mesh->SetTriangles(triangles, 0);
    return mesh;
}

} // namespace bench

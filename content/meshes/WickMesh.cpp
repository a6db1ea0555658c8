/*
 * Turns a path into a cord mesh of zero thickness: the path is smoothed into centres, each centre
 * gets a ring of coincident vertices with normals fanned round it, and neighbouring rings are
 * joined by quads. The direction `side` is carried from ring to ring, so rings must be built in
 * path order.
 */
#include "content/meshes/WickMesh.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// At t = 0 this gives p1 and at t = 1 it gives p2, so the curve passes through the path's own
// points; p0 and p3 only shape the slope.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

std::vector<Vector3> Smooth(const std::vector<Vector3>& path, int steps) {
    std::vector<Vector3> points;
    int last = static_cast<int>(path.size()) - 1;
    for (int i = 0; i < last; ++i) {
        // The first and last segments lack an outer neighbour, so the end point stands in for it.
        Vector3 p0 = path[i > 0 ? i - 1 : 0], p3 = path[i + 2 <= last ? i + 2 : last];
        // Stops short of t = 1, which the next segment supplies as its t = 0, so no centre is
        // doubled. Four points at 3 steps give 3 * 3 + 1 = 10 centres.
        for (int s = 0; s < steps; ++s) points.push_back(CatmullRom(p0, path[i], path[i + 1], p3, static_cast<float>(s) / steps));
    }
    points.push_back(path[last]);
    return points;
}

// A frame carried along the cord so its rings do not twist.
Vector3 FirstSide(Vector3 along) {
    // Crossing with a nearly parallel vector gives almost no length to normalize, so a cord
    // starting close to vertical uses right instead of up.
    Vector3 hint = std::fabs(along.y) < 0.9f ? Vector3::up() : Vector3::right();
    return Vector3::Cross(along, hint).normalized();
}

} // namespace

std::shared_ptr<engine::Mesh> WickMesh::Build(const std::vector<Vector3>& path, int stepsPerSegment, std::string name) {
    std::vector<Vector3> centres = Smooth(path, std::max(stepsPerSegment, 1));
    std::vector<float> lengths{0};
    for (size_t i = 1; i < centres.size(); ++i) lengths.push_back(lengths.back() + Vector3::Distance(centres[i - 1], centres[i]));
    // Keeps the division for UV0.x finite when all the points coincide.
    float total = std::max(lengths.back(), 1e-6f);

    std::vector<Vector3> vertices, normals;
    std::vector<engine::Vector4> tangents;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    Vector3 side = FirstSide((centres[1] - centres[0]).normalized());
    for (size_t i = 0; i < centres.size(); ++i) {
        // The direction is taken across both neighbours, and at the ends, where one is absent,
        // from the single segment there.
        size_t next = std::min(i + 1, centres.size() - 1), prev = i == 0 ? 0 : i - 1;
        Vector3 along = (centres[next] - centres[prev]).normalized();
        // Takes the previous ring's side and removes the part along the new direction, the
        // smallest turn that keeps it square to the cord.
        side = (side - along * Vector3::Dot(side, along)).normalized();
        Vector3 up = Vector3::Cross(side, along);
        for (int k = 0; k < kRingSides; ++k) {
            float angle = 2 * engine::Mathf::PI * static_cast<float>(k) / kRingSides;
            Vector3 normal = side * std::cos(angle) + up * std::sin(angle);
            vertices.push_back(centres[i]);
            normals.push_back(normal);
            // UV0.x runs along the cord.
            tangents.emplace_back(along.x, along.y, along.z, 1.0f);
            uvs.emplace_back(lengths[i] / total, static_cast<float>(k) / kRingSides);
        }
    }
    for (int i = 0; i + 1 < static_cast<int>(centres.size()); ++i)
        for (int k = 0; k < kRingSides; ++k) {
            // The remainder joins the last side to the first: with 6 sides, k = 5 pairs with 0.
            // `c` and `d` are the same corners one ring on.
            int a = i * kRingSides + k, b = i * kRingSides + (k + 1) % kRingSides;
            int c = a + kRingSides, d = b + kRingSides;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(triangles, 0);
    mesh->SetTangents(tangents);
    return mesh;
}

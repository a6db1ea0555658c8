#include "content/meshes/LatheMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Mathf = engine::Mathf;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

// The points of a quarter or half circle from angle `from` to `to` (radians, 0 along +radius).
void AppendArc(std::vector<Vector2>& profile, Vector2 centre, float radius, float from, float to, int steps) {
    for (int k = 0; k <= steps; ++k) {
        float a = from + (to - from) * static_cast<float>(k) / static_cast<float>(steps);
        profile.push_back(centre + Vector2(std::cos(a), std::sin(a)) * radius);
    }
}

} // namespace

std::shared_ptr<Mesh> LatheMesh::Build(const std::vector<Vector2>& profile, int segments, std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    int rings = static_cast<int>(profile.size());
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    for (int i = 0; i < rings; ++i) {
        Vector2 before = profile[i > 0 ? i - 1 : i], after = profile[i + 1 < rings ? i + 1 : i];
        Vector2 slope = after - before;
        // Outward in the profile's plane: the slope turned a quarter clockwise.
        Vector2 outward = Vector2(slope.y, -slope.x).normalized();
        for (int j = 0; j <= segments; ++j) {
            float angle = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            float c = std::cos(angle), s = std::sin(angle);
            vertices.push_back({profile[i].x * c, profile[i].y, profile[i].x * s});
            normals.push_back(Vector3(outward.x * c, outward.y, outward.x * s).normalized());
            uvs.push_back({static_cast<float>(j) / segments, static_cast<float>(i) / (rings - 1)});
        }
    }
    std::vector<int> triangles;
    int stride = segments + 1;
    for (int i = 0; i + 1 < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            int a = i * stride + j, b = (i + 1) * stride + j, c = b + 1, d = a + 1;
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(triangles, 0);
    return mesh;
}

std::vector<Vector2> LatheMesh::EggProfile(float width, float height, int rings) {
    std::vector<Vector2> profile;
    for (int i = 0; i <= rings; ++i) {
        float t = Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
        float radius = 0.5f * width * std::sin(t) * (1.0f + 0.12f * std::cos(t));
        profile.push_back({radius, 0.5f * height * (1.0f - std::cos(t))});
    }
    return profile;
}

std::vector<Vector2> LatheMesh::RoundedCylinderProfile(float radius, float height, float bevel, int bevelSteps) {
    std::vector<Vector2> profile{{0, 0}};
    AppendArc(profile, {radius - bevel, bevel}, bevel, -Mathf::PI / 2, 0, bevelSteps);
    AppendArc(profile, {radius - bevel, height - bevel}, bevel, 0, Mathf::PI / 2, bevelSteps);
    profile.push_back({0, height});
    return profile;
}

std::vector<Vector2> LatheMesh::SphereProfile(float radius, int rings) {
    std::vector<Vector2> profile;
    AppendArc(profile, {0, 0}, radius, -Mathf::PI / 2, Mathf::PI / 2, rings);
    return profile;
}

std::vector<Vector2> LatheMesh::CapsuleProfile(float radius, float height, int capRings) {
    float straight = std::max(height * 0.5f - radius, 0.0f);
    std::vector<Vector2> profile;
    AppendArc(profile, {0, -straight}, radius, -Mathf::PI / 2, 0, capRings);
    AppendArc(profile, {0, straight}, radius, 0, Mathf::PI / 2, capRings);
    return profile;
}

std::vector<Vector2> LatheMesh::ConeProfile(float radius, float height, float bevel, int bevelSteps) {
    float base = -height * 0.5f;
    std::vector<Vector2> profile{{0, base}};
    // The rim's arc ends where it meets the slanted side.
    float slant = std::atan2(height, radius);
    AppendArc(profile, {radius - bevel, base + bevel}, bevel, -Mathf::PI / 2, Mathf::PI / 2 - slant, bevelSteps);
    profile.push_back({0, height * 0.5f});
    return profile;
}

#include "content/meshes/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/meshes/LatheMesh.h"
#include "engine/math/Mathf.h"

namespace Mathf = engine::Mathf;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kSegments = 32;

// Where a row of vertices crosses one face of a rounded box of half-extent `half`: denser over
// the rounded strips at both ends, whose points the box's rounding bends by up to 45 degrees.
std::vector<float> FaceSamples(float half, float radius) {
    constexpr int kBevelSteps = 4;
    float inner = half - radius;
    std::vector<float> samples;
    for (int k = kBevelSteps; k > 0; --k)
        samples.push_back(-inner - radius * std::tan(Mathf::PI / 4 * static_cast<float>(k) / kBevelSteps));
    samples.push_back(-inner);
    if (inner > 0) {
        samples.push_back(0);
        samples.push_back(inner);
    }
    for (int k = 1; k <= kBevelSteps; ++k)
        samples.push_back(inner + radius * std::tan(Mathf::PI / 4 * static_cast<float>(k) / kBevelSteps));
    return samples;
}

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

} // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Sphere(float radius) {
    return LatheMesh::Build(LatheMesh::SphereProfile(radius, 16), kSegments, "Sphere");
}

std::shared_ptr<Mesh> PrimitiveMesh::Capsule(float radius, float height) {
    return LatheMesh::Build(LatheMesh::CapsuleProfile(radius, height, 8), kSegments, "Capsule");
}

std::shared_ptr<Mesh> PrimitiveMesh::Cone(float radius, float height) {
    return LatheMesh::Build(LatheMesh::ConeProfile(radius, height, std::min(radius, height) * 0.12f, 3), kSegments,
                            "Cone");
}

std::shared_ptr<Mesh> PrimitiveMesh::Cylinder(float radius, float height, float bevel) {
    auto profile = LatheMesh::RoundedCylinderProfile(radius, height, std::clamp(bevel, 0.001f, std::min(radius, height / 2)), 4);
    for (Vector2& point : profile) point.y -= height / 2;
    return LatheMesh::Build(profile, kSegments, "Cylinder");
}

std::shared_ptr<Mesh> PrimitiveMesh::Torus(float ringRadius, float tubeRadius) {
    // The tube's cross-section from its inner equator round the outside and back.
    std::vector<Vector2> profile;
    constexpr int kTubeSteps = 16;
    for (int k = 0; k <= kTubeSteps; ++k) {
        float v = -Mathf::PI + 2 * Mathf::PI * static_cast<float>(k) / kTubeSteps;
        profile.push_back({ringRadius + tubeRadius * std::cos(v), tubeRadius * std::sin(v)});
    }
    return LatheMesh::Build(profile, kSegments, "Torus");
}

std::shared_ptr<Mesh> PrimitiveMesh::RibbedSphere(float radius, int ribs, float depth) {
    constexpr int kRings = 24, kAround = 96;
    auto point = [&](float polar, float around) {
        float r = radius * (1 - depth * (1 - std::fabs(std::cos(static_cast<float>(ribs) * 0.5f * around))));
        return Vector3(r * std::sin(polar) * std::cos(around), -radius * std::cos(polar), r * std::sin(polar) * std::sin(around));
    };
    std::vector<Vector3> vertices, normals;
    constexpr float kStep = 1e-3f;
    for (int i = 0; i <= kRings; ++i) {
        float polar = Mathf::PI * static_cast<float>(i) / kRings;
        for (int j = 0; j <= kAround; ++j) {
            float around = 2 * Mathf::PI * static_cast<float>(j) / kAround;
            Vector3 position = point(polar, around);
            // The surface's normal from its slopes; at the poles, straight up or down.
            Vector3 alongRing = (point(polar, around + kStep) - point(polar, around - kStep)) * (0.5f / kStep);
            Vector3 alongRib = (point(polar + kStep, around) - point(polar - kStep, around)) * (0.5f / kStep);
            Vector3 normal = Vector3::Cross(alongRing, alongRib);
            if (normal.sqrMagnitude() < 1e-8f) normal = Vector3(0, position.y, 0);
            if (Vector3::Dot(normal, position) < 0) normal = -normal;
            vertices.push_back(position);
            normals.push_back(normal.normalized());
        }
    }
    std::vector<int> triangles;
    constexpr int kStride = kAround + 1;
    for (int i = 0; i < kRings; ++i)
        for (int j = 0; j < kAround; ++j) {
            int a = i * kStride + j, b = a + kStride, c = b + 1, d = a + 1;
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    auto mesh = std::make_shared<Mesh>("RibbedSphere");
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetTriangles(triangles, 0);
    return mesh;
}

std::shared_ptr<Mesh> PrimitiveMesh::RoundedBox(Vector3 size, float radius) {
    Vector3 half = size * 0.5f;
    radius = std::clamp(radius, 0.001f, std::min({half.x, half.y, half.z}));
    Vector3 inner = half - Vector3(radius, radius, radius);
    // Each face: its outward axis and sign, and two axes across it whose cross product is outward.
    struct Face {
        int normal;
        float sign;
        int u, v;
    };
    constexpr std::array<Face, 6> kFaces{{{0, 1, 1, 2}, {0, -1, 2, 1}, {1, 1, 2, 0}, {1, -1, 0, 2}, {2, 1, 0, 1}, {2, -1, 1, 0}}};
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    for (const Face& face : kFaces) {
        std::vector<float> us = FaceSamples(Axis(half, face.u), radius), vs = FaceSamples(Axis(half, face.v), radius);
        int first = static_cast<int>(vertices.size());
        for (float u : us)
            for (float v : vs) {
                float onBox[3];
                onBox[face.normal] = face.sign * Axis(half, face.normal);
                onBox[face.u] = u;
                onBox[face.v] = v;
                Vector3 point(onBox[0], onBox[1], onBox[2]);
                Vector3 core(std::clamp(point.x, -inner.x, inner.x), std::clamp(point.y, -inner.y, inner.y),
                             std::clamp(point.z, -inner.z, inner.z));
                Vector3 normal = (point - core).normalized();
                vertices.push_back(core + normal * radius);
                normals.push_back(normal);
            }
        int columns = static_cast<int>(vs.size());
        for (int i = 0; i + 1 < static_cast<int>(us.size()); ++i)
            for (int j = 0; j + 1 < columns; ++j) {
                int a = first + i * columns + j, b = a + columns, c = b + 1, d = a + 1;
                triangles.insert(triangles.end(), {a, b, c, a, c, d});
            }
    }
    auto mesh = std::make_shared<Mesh>("RoundedBox");
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetTriangles(triangles, 0);
    return mesh;
}

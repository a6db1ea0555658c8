/*
 * Builds the basic shapes and bends or stretches finished meshes. Most shapes are a profile handed
 * to LatheMesh to be turned about the Y axis; the ribbed sphere and the rounded box are laid out
 * vertex by vertex here. Those two go through MeshMemo, so a repeated request copies a kept mesh,
 * while the private CreaseSphere and RoundBox do the building. Bend and Squash pass a function for
 * one vertex to Deform, which applies it to the whole mesh and returns a new one.
 */
#include "content/meshes/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "content/meshes/LatheMesh.h"
#include "content/meshes/MeshMemo.h"
#include "content/meshes/MeshTangents.h"
#include "engine/math/Mathf.h"

namespace Mathf = engine::Mathf;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr int kSegments = 32;
constexpr int kArcSteps = 16;

// Where a row of vertices crosses one face of a rounded box of half-extent `half`: denser over
// the rounded strips at both ends, whose points the box's rounding bends by up to 45 degrees.
std::vector<float> FaceSamples(float half, float radius) {
    // The tangents make the rounded strip's points fall at even angles, 11.25 degrees apart, once
    // RoundBox has bent them. With half 1 and radius 0.2 the strip runs from 0.8 to 0.8 + 0.2 *
    // tan 45 = 1, the face's edge.
    constexpr int kBevelSteps = 4;
    float inner = half - radius;
    std::vector<float> samples;
    for (int k = kBevelSteps; k > 0; --k)
        samples.push_back(-inner - radius * std::tan(Mathf::PI / 4 * static_cast<float>(k) / kBevelSteps));
    samples.push_back(-inner);
    // When the radius takes up the whole half-extent the flat part is gone, and these samples
    // would repeat the one at 0. The face then has 9 samples in place of 11.
    if (inner > 0) {
        samples.push_back(0);
        samples.push_back(inner);
    }
    for (int k = 1; k <= kBevelSteps; ++k)
        samples.push_back(inner + radius * std::tan(Mathf::PI / 4 * static_cast<float>(k) / kBevelSteps));
    return samples;
}

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Where a deformation takes a vertex, and its normal and tangent directions: normals go by the
// inverse transpose of the deformation's local stretch, tangents (along the surface) by the
// stretch itself.
struct Moved {
    Vector3 position, normal, along;
};

// `move` gets a vertex's position, normal and tangent direction and may return the last two at any
// length. The source mesh is left as it is. Triangle order and the tangents' w pass through
// unchanged, which suits a move that does not mirror the shape.
template <typename Move>
std::shared_ptr<Mesh> Deform(const Mesh& mesh, Move move) {
    const auto& normals = mesh.normals();
    const auto& tangents = mesh.tangents();
    std::vector<Vector3> vertices, movedNormals;
    std::vector<Vector4> movedTangents;
    for (size_t k = 0; k < mesh.vertices().size(); ++k) {
        Vector3 normal = k < normals.size() ? normals[k] : Vector3::up();
        Vector4 tangent = k < tangents.size() ? tangents[k] : Vector4(1, 0, 0, 1);
        Moved moved = move(mesh.vertices()[k], normal, Vector3(tangent.x, tangent.y, tangent.z));
        vertices.push_back(moved.position);
        Vector3 movedNormal = moved.normal.normalized();
        if (k < normals.size()) movedNormals.push_back(movedNormal);
        if (k < tangents.size())
            movedTangents.push_back(Vector4(MeshTangents::Orthogonalize(moved.along, movedNormal), tangent.w));
    }
    std::vector<Vector2> uvs;
    mesh.GetUVs(0, uvs);
    auto deformed = std::make_shared<Mesh>(mesh.name());
    deformed->SetVertices(std::move(vertices));
    deformed->SetNormals(std::move(movedNormals));
    deformed->SetTangents(std::move(movedTangents));
    deformed->SetUVs(0, uvs);
    deformed->SetTriangles(mesh.triangles(), 0);
    return deformed;
}

} // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Sphere(float radius) {
    return LatheMesh::Build(LatheMesh::SphereProfile(radius, 16), kSegments, "Sphere");
}

std::shared_ptr<Mesh> PrimitiveMesh::Capsule(float radius, float height) {
    return LatheMesh::Build(LatheMesh::CapsuleProfile(radius, height, 8), kSegments, "Capsule");
}

std::shared_ptr<Mesh> PrimitiveMesh::Cone(float radius, float height) {
    // The rim's bevel follows the smaller dimension, so flat and thin cones both keep room for it.
    return LatheMesh::Build(LatheMesh::ConeProfile(radius, height, std::min(radius, height) * 0.12f, 3), kSegments,
                            "Cone");
}

std::shared_ptr<Mesh> PrimitiveMesh::Cylinder(float radius, float height, float bevel) {
    // A bevel beyond the radius or half the height would leave no room for the two rims. clamp
    // needs its lower bound not above the upper, so radius and height / 2 must be at least 0.001.
    auto profile = LatheMesh::RoundedCylinderProfile(radius, height, std::clamp(bevel, 0.001f, std::min(radius, height / 2)), 4);
    // The profile stands on y = 0; this centres it, so a height of 2 runs from -1 to 1.
    for (Vector2& point : profile) point.y -= height / 2;
    return LatheMesh::Build(profile, kSegments, "Cylinder");
}

std::shared_ptr<Mesh> PrimitiveMesh::Torus(float ringRadius, float tubeRadius) {
    // The tube's cross-section from its inner equator round the outside and back.
    std::vector<Vector2> profile;
    constexpr int kTubeSteps = 16;
    for (int k = 0; k <= kTubeSteps; ++k) {
        // A full turn from -180 to 180 degrees, so the last point meets the first and the profile
        // is a closed loop. With ring 1 and tube 0.25 it starts at radius 0.75, passes (1, -0.25),
        // (1.25, 0) and (1, 0.25), and returns.
        float v = -Mathf::PI + 2 * Mathf::PI * static_cast<float>(k) / kTubeSteps;
        profile.push_back({ringRadius + tubeRadius * std::cos(v), tubeRadius * std::sin(v)});
    }
    return LatheMesh::Build(profile, kSegments, "Torus");
}

std::shared_ptr<Mesh> PrimitiveMesh::RibbedSphere(float radius, int ribs, float depth) {
    // The key must hold every argument that changes the shape, or two different shapes would share
    // one kept mesh.
    return MeshMemo::Get(MeshMemo::Key("ribbed sphere", radius, ribs, depth), [&] { return CreaseSphere(radius, ribs, depth); });
}

std::shared_ptr<Mesh> PrimitiveMesh::CreaseSphere(float radius, int ribs, float depth) {
    constexpr int kRings = 24, kAround = 96;
    auto point = [&](float polar, float around) {
        // The cosine's absolute value gives `ribs` bulges round the axis with sharp creases
        // between them. For radius 1, 8 ribs and depth 0.2, r is 1 at 0 degrees and 0.8 at 22.5. A
        // whole number of ribs makes the value at a full turn equal the one at 0, so the seam
        // closes.
        float r = radius * (1 - depth * (1 - std::fabs(std::cos(static_cast<float>(ribs) * 0.5f * around))));
        // The height uses the plain radius, so creases only cut inward and the poles stay at
        // -radius and radius.
        return Vector3(r * std::sin(polar) * std::cos(around), -radius * std::cos(polar), r * std::sin(polar) * std::sin(around));
    };
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    constexpr float kStep = 1e-3f;
    for (int i = 0; i <= kRings; ++i) {
        float polar = Mathf::PI * static_cast<float>(i) / kRings;
        // Creases lie exactly on a column of vertices when `ribs` divides 48: with 8 ribs the
        // first is at column 6.
        for (int j = 0; j <= kAround; ++j) {
            float around = 2 * Mathf::PI * static_cast<float>(j) / kAround;
            Vector3 position = point(polar, around);
            // The surface's normal from its slopes; at the poles, straight up or down.
            Vector3 alongRing = (point(polar, around + kStep) - point(polar, around - kStep)) * (0.5f / kStep);
            Vector3 alongRib = (point(polar + kStep, around) - point(polar - kStep, around)) * (0.5f / kStep);
            Vector3 normal = Vector3::Cross(alongRing, alongRib);
            if (normal.sqrMagnitude() < 1e-8f) normal = Vector3(0, position.y, 0);
            // The surface surrounds the origin, so the outward normal is the one on the same side
            // as the position.
            if (Vector3::Dot(normal, position) < 0) normal = -normal;
            vertices.push_back(position);
            normals.push_back(normal.normalized());
            uvs.push_back({static_cast<float>(j) / kAround, static_cast<float>(i) / kRings});
        }
    }
    std::vector<int> triangles;
    constexpr int kStride = kAround + 1;
    for (int i = 0; i < kRings; ++i)
        for (int j = 0; j < kAround; ++j) {
            // a and d are on ring i, b and c on the ring above; this order makes cross(b - a, c -
            // a) point outward.
            int a = i * kStride + j, b = a + kStride, c = b + 1, d = a + 1;
            // The poles' rings are single points: their half of a quad has no area.
            if (i + 1 < kRings) triangles.insert(triangles.end(), {a, b, c});
            if (i > 0) triangles.insert(triangles.end(), {a, c, d});
        }
    auto mesh = std::make_shared<Mesh>("RibbedSphere");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(triangles, 0);
    MeshTangents::Recalculate(*mesh);
    return mesh;
}

std::shared_ptr<Mesh> PrimitiveMesh::RoundedBox(Vector3 size, float radius) {
    return MeshMemo::Get(MeshMemo::Key("rounded box", size, radius), [&] { return RoundBox(size, radius); });
}

std::shared_ptr<Mesh> PrimitiveMesh::RoundBox(Vector3 size, float radius) {
    Vector3 half = size * 0.5f;
    // The smallest half-extent is the largest radius that fits. It must itself be at least 0.001
    // for clamp's bounds to be in order.
    radius = std::clamp(radius, 0.001f, std::min({half.x, half.y, half.z}));
    // The half-extents of the core box; the finished surface lies `radius` away from it
    // everywhere.
    Vector3 inner = half - Vector3(radius, radius, radius);
    // Each face: its outward axis and sign, and two axes across it whose cross product is outward.
    struct Face {
        int normal;
        float sign;
        int u, v;
    };
    constexpr std::array<Face, 6> kFaces{{{0, 1, 1, 2}, {0, -1, 2, 1}, {1, 1, 2, 0}, {1, -1, 0, 2}, {2, 1, 0, 1}, {2, -1, 1, 0}}};
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (const Face& face : kFaces) {
        std::vector<float> us = FaceSamples(Axis(half, face.u), radius), vs = FaceSamples(Axis(half, face.v), radius);
        // Faces share no vertices because each has its own UVs. Along a common edge both get the
        // same positions and normals, so the shading shows no seam.
        int first = static_cast<int>(vertices.size());
        for (float u : us)
            for (float v : vs) {
                float onBox[3];
                onBox[face.normal] = face.sign * Axis(half, face.normal);
                onBox[face.u] = u;
                onBox[face.v] = v;
                Vector3 point(onBox[0], onBox[1], onBox[2]);
                // The core box's nearest point. On the flat part the difference is the face's own
                // axis and the vertex stays put; over the strip it tilts. With half 1 and radius
                // 0.2, (1, 0.883, 0) has core (0.8, 0.8, 0), a normal 22.5 degrees off the face's
                // and ends near (0.985, 0.877, 0).
                Vector3 core(std::clamp(point.x, -inner.x, inner.x), std::clamp(point.y, -inner.y, inner.y),
                             std::clamp(point.z, -inner.z, inner.z));
                Vector3 normal = (point - core).normalized();
                vertices.push_back(core + normal * radius);
                normals.push_back(normal);
                // Each face takes the whole square, so a sticker's texture lies flat on it.
                uvs.push_back({0.5f + 0.5f * u / Axis(half, face.u), 0.5f + 0.5f * v / Axis(half, face.v)});
            }
        int columns = static_cast<int>(vs.size());
        for (int i = 0; i + 1 < static_cast<int>(us.size()); ++i)
            for (int j = 0; j + 1 < columns; ++j) {
                // Vertices were added with v running fastest, so a step in u skips a whole column
                // count. us and vs may differ in length.
                int a = first + i * columns + j, b = a + columns, c = b + 1, d = a + 1;
                triangles.insert(triangles.end(), {a, b, c, a, c, d});
            }
    }
    auto mesh = std::make_shared<Mesh>("RoundedBox");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(triangles, 0);
    MeshTangents::Recalculate(*mesh);
    return mesh;
}

std::shared_ptr<Mesh> PrimitiveMesh::RoundedCone(float radius, float height, float tipRadius) {
    float tip = std::clamp(tipRadius, 0.001f, std::min(radius, height / 2));
    float bevel = std::min(std::min(radius, height) * 0.12f, radius - tip * 0.5f);
    // Each circle is set in by its own radius so that the outline touches the full size. Radius 1,
    // height 2 and tip 0.1 give a bevel of 0.12, a rim centre at (0.88, -0.88) and an apex centre
    // at (0, 0.9).
    LatheMesh::Circle rim{{radius - bevel, -height / 2 + bevel}, bevel}, apex{{0, height / 2 - tip}, tip};
    return LatheMesh::Build(LatheMesh::HullProfile(rim, apex, kArcSteps), kSegments, "RoundedCone");
}

std::shared_ptr<Mesh> PrimitiveMesh::Teardrop(float radius, float height, float tipRadius) {
    // A wider bottom circle would not fit within the height. Radius 0.5, height 2 and tip 0.1 put
    // the centres at y = -0.5 and 0.9, for an outline from -1 to 1.
    radius = std::min(radius, height / 2);
    float tip = std::clamp(tipRadius, 0.001f, radius);
    LatheMesh::Circle bottom{{0, -height / 2 + radius}, radius}, top{{0, height / 2 - tip}, tip};
    return LatheMesh::Build(LatheMesh::HullProfile(bottom, top, kArcSteps), kSegments, "Teardrop");
}

std::shared_ptr<Mesh> PrimitiveMesh::Dome(float radius, float height) {
    return LatheMesh::Build(LatheMesh::DomeProfile(radius, height, std::min(radius, height) * 0.15f, 12), kSegments, "Dome");
}

std::shared_ptr<Mesh> PrimitiveMesh::Lathe(const std::vector<Vector2>& outline, std::string name) {
    return LatheMesh::Build(LatheMesh::SmoothProfile(outline, 6), kSegments, std::move(name));
}

std::shared_ptr<Mesh> PrimitiveMesh::Bend(const Mesh& mesh, float degrees) {
    float low = mesh.bounds().min().y, length = mesh.bounds().size().y;
    float turn = degrees * Mathf::Deg2Rad;
    // Hardly any bend would need an almost endless radius, and none would divide by zero, so the
    // caller gets a plain copy, still a mesh of its own.
    if (std::fabs(turn) < 1e-4f || length <= 0) return Squash(mesh, Vector3::one());
    // The axis wraps round a circle centred at (radius, low); a point at x from the axis sits
    // radius - x from that centre, so along the bend it stretches by (radius - x) / radius.
    float radius = length / turn;
    return Deform(mesh, [&](Vector3 p, Vector3 n, Vector3 t) {
        float angle = (p.y - low) / radius, c = std::cos(angle), s = std::sin(angle);
        // The stretch must stay above 0, so the mesh may not reach as far as the circle's centre
        // on the inner side of the bend.
        float arm = radius - p.x, stretch = arm / radius;
        // The frame at that height turned by the angle, up leaning toward +X.
        auto turned = [&](Vector3 v) { return Vector3(v.x * c + v.y * s, -v.x * s + v.y * c, v.z); };
        return Moved{{radius - arm * c, low + arm * s, p.z}, turned({n.x, n.y / stretch, n.z}),
                     turned({t.x, t.y * stretch, t.z})};
    });
}

std::shared_ptr<Mesh> PrimitiveMesh::Squash(const Mesh& mesh, Vector3 scale) {
    // Every scale must be nonzero. Flattening y by 0.5 doubles a normal's y, so a 45 degree
    // slope's normal turns toward vertical as the surface levels out.
    Vector3 inverse(1 / scale.x, 1 / scale.y, 1 / scale.z);
    return Deform(mesh, [&](Vector3 p, Vector3 n, Vector3 t) {
        return Moved{Vector3::Scale(p, scale), Vector3::Scale(n, inverse), Vector3::Scale(t, scale)};
    });
}

#include "content/meshes/LatheMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/meshes/MeshMemo.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace Mathf = engine::Mathf;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// The points of an arc from angle `from` to `to` (radians, 0 along +radius).
void AppendArc(std::vector<Vector2>& profile, Vector2 centre, float radius, float from, float to, int steps) {
    for (int k = 0; k <= steps; ++k) {
        float a = from + (to - from) * static_cast<float>(k) / static_cast<float>(steps);
        profile.push_back(centre + Vector2(std::cos(a), std::sin(a)) * radius);
    }
}

// Points closer than this are one point; a radius under it lies on the axis.
float Tolerance(const std::vector<Vector2>& profile) {
    float extent = 0;
    for (Vector2 p : profile) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
    return std::max(extent, 1e-6f) * 1e-5f;
}

// Repeated points dropped (a repeat would pinch the normals and leave flat triangles), radii
// on the axis made exact, and a loop's end made its start exactly.
std::vector<Vector2> CleanProfile(const std::vector<Vector2>& profile, float tolerance) {
    std::vector<Vector2> points;
    for (Vector2 p : profile) {
        if (std::fabs(p.x) <= tolerance) p.x = 0;
        if (points.empty() || Vector2::Distance(points.back(), p) > tolerance) points.push_back(p);
    }
    if (points.size() > 2 && Vector2::Distance(points.front(), points.back()) <= tolerance) points.back() = points.front();
    return points;
}

// Long straight runs (a capsule's or a cylinder's side) split into pieces no longer than a
// sixteenth of the whole outline, so a bend or a squash has rings to curve along.
std::vector<Vector2> SplitLongRuns(const std::vector<Vector2>& points) {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vector2::Distance(points[i - 1], points[i]);
    float longest = total / 16;
    std::vector<Vector2> split;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            int pieces = static_cast<int>(std::ceil(Vector2::Distance(points[i - 1], points[i]) / longest - 1e-3f));
            for (int k = 1; k < pieces; ++k) {
                float t = static_cast<float>(k) / static_cast<float>(pieces);
                split.push_back(Vector2::LerpUnclamped(points[i - 1], points[i], t));
            }
        }
        split.push_back(points[i]);
    }
    return split;
}

// The profile's direction at point i: halfway between its way in and its way out.
Vector2 Direction(const std::vector<Vector2>& points, int i, bool loop) {
    int last = static_cast<int>(points.size()) - 1;
    int before = i > 0 ? i - 1 : loop ? last - 1 : -1;
    int after = i < last ? i + 1 : loop ? 1 : -1;
    Vector2 in = before >= 0 ? (points[i] - points[before]).normalized() : Vector2::zero();
    Vector2 out = after >= 0 ? (points[after] - points[i]).normalized() : Vector2::zero();
    Vector2 sum = in + out;
    return sum.sqrMagnitude() > 1e-12f ? sum.normalized() : in;
}

int ArcSteps(float sweep, int stepsPerHalfTurn) {
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(stepsPerHalfTurn) * std::fabs(sweep) / Mathf::PI)));
}

} // namespace

std::shared_ptr<Mesh> LatheMesh::Build(const std::vector<Vector2>& profile, int segments, std::string name) {
    return MeshMemo::Get(MeshMemo::Key("lathe", profile, segments, name), [&] { return Turn(profile, segments, name); });
}

std::shared_ptr<Mesh> LatheMesh::Turn(const std::vector<Vector2>& profile, int segments, std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    std::vector<Vector2> points = SplitLongRuns(CleanProfile(profile, Tolerance(profile)));
    int rings = static_cast<int>(points.size());
    if (rings < 2 || segments < 3) return mesh;
    bool loop = rings > 2 && points.front() == points.back();
    std::vector<float> length(rings, 0);
    for (int i = 1; i < rings; ++i) length[i] = length[i - 1] + Vector2::Distance(points[i - 1], points[i]);

    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uvs;
    const size_t count = static_cast<size_t>(rings) * static_cast<size_t>(segments + 1);
    vertices.reserve(count);
    normals.reserve(count);
    tangents.reserve(count);
    uvs.reserve(count);
    for (int i = 0; i < rings; ++i) {
        Vector2 along = Direction(points, i, loop);
        // Outward in the profile's plane: its direction turned a quarter clockwise.
        Vector2 outward(along.y, -along.x);
        if (points[i].x == 0) outward = Vector2(0, outward.y < 0 ? -1.0f : 1.0f);
        for (int j = 0; j <= segments; ++j) {
            float angle = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            float c = std::cos(angle), s = std::sin(angle);
            Vector3 normal = Vector3(outward.x * c, outward.y, outward.x * s).normalized();
            Vector3 round(-s, 0, c), up(along.x * c, along.y, along.x * s);
            float handedness = Vector3::Dot(Vector3::Cross(normal, round), up) < 0 ? -1.0f : 1.0f;
            vertices.push_back({points[i].x * c, points[i].y, points[i].x * s});
            normals.push_back(normal);
            tangents.push_back(Vector4(round, handedness));
            uvs.push_back({static_cast<float>(j) / static_cast<float>(segments), length[i] / length.back()});
        }
    }
    std::vector<int> triangles;
    triangles.reserve(static_cast<size_t>(rings - 1) * static_cast<size_t>(segments) * 6);
    int stride = segments + 1;
    for (int i = 0; i + 1 < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            int a = i * stride + j, b = (i + 1) * stride + j, c = b + 1, d = a + 1;
            // A ring on the axis is one point: its half of the quad would have no area.
            if (points[i + 1].x != 0) triangles.insert(triangles.end(), {a, b, c});
            if (points[i].x != 0) triangles.insert(triangles.end(), {a, c, d});
        }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTangents(std::move(tangents));
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(triangles, 0);
    return mesh;
}

std::vector<Vector2> LatheMesh::SmoothProfile(const std::vector<Vector2>& points, int steps) {
    size_t n = points.size();
    if (n < 2 || steps < 1) return points;
    // Beyond an end on the axis, its neighbour mirrored across the axis, which squares the curve
    // to the axis there; beyond any other end, the curve carries straight on.
    auto beyond = [](Vector2 end, Vector2 next) { return end.x == 0 ? Vector2(-next.x, next.y) : end * 2 - next; };
    std::vector<Vector2> controls;
    controls.push_back(beyond(points[0], points[1]));
    controls.insert(controls.end(), points.begin(), points.end());
    controls.push_back(beyond(points[n - 1], points[n - 2]));
    std::vector<Vector2> profile;
    for (size_t i = 1; i + 2 < controls.size(); ++i) {
        Vector2 p0 = controls[i - 1], p1 = controls[i], p2 = controls[i + 1], p3 = controls[i + 2];
        for (int k = 0; k < steps; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(steps), t2 = t * t, t3 = t2 * t;
            Vector2 p =
                (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
            profile.push_back({std::max(p.x, 0.0f), p.y});
        }
    }
    profile.push_back(points.back());
    return profile;
}

std::vector<Vector2> LatheMesh::HullProfile(Circle bottom, Circle top, int arcSteps) {
    Vector2 between = top.centre - bottom.centre;
    float distance = std::max(between.magnitude(), 1e-6f);
    // The side's outward normal makes the same offset from both centres less their radii.
    float side = std::atan2(between.y, between.x) -
                 std::acos(std::clamp((bottom.radius - top.radius) / distance, -1.0f, 1.0f));
    std::vector<Vector2> profile;
    if (bottom.centre.x > 0) profile.push_back({0, bottom.centre.y - bottom.radius});
    float low = -Mathf::PI / 2, high = Mathf::PI / 2;
    AppendArc(profile, bottom.centre, bottom.radius, low, side, ArcSteps(side - low, arcSteps));
    AppendArc(profile, top.centre, top.radius, side, high, ArcSteps(high - side, arcSteps));
    if (top.centre.x > 0) profile.push_back({0, top.centre.y + top.radius});
    return profile;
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

std::vector<Vector2> LatheMesh::DomeProfile(float radius, float height, float bevel, int rings) {
    bevel = std::clamp(bevel, 0.0f, std::min(radius, height) * 0.5f);
    std::vector<Vector2> profile{{0, 0}};
    AppendArc(profile, {radius - bevel, bevel}, bevel, -Mathf::PI / 2, 0, 3);
    // A quarter ellipse from the rim's top up to the crown: upright where it leaves the rim.
    for (int k = 1; k <= rings; ++k) {
        float t = Mathf::PI / 2 * static_cast<float>(k) / static_cast<float>(rings);
        profile.push_back({radius * std::cos(t), bevel + (height - bevel) * std::sin(t)});
    }
    return profile;
}

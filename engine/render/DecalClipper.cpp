/*
 * Turns indexed mesh triangles into loose triangles trimmed to the box. Cut moves positions into
 * box space first, rejects what it cheaply can, appends wholly contained triangles untouched and
 * hands the rest to Clip. Clip works in two member queues, so one clipper serves one thread at a
 * time.
 */
#include "engine/render/DecalClipper.h"

#include <cmath>

namespace engine {

namespace {

// Streams may be shorter than the vertex list, so the upper bound is checked here; Cut has already
// refused negative indices.
template <typename T>
T At(std::span<const T> stream, int index) {
    return index < static_cast<int>(stream.size()) ? stream[index] : T{};
}

Vector4 RotateTangent(Quaternion rotation, Vector4 tangent) {
    Vector3 direction = rotation * Vector3(tangent.x, tangent.y, tangent.z);
    return {direction.x, direction.y, direction.z, 0};
}

} // namespace

const std::array<Vector3, 6>& DecalClipper::Planes() {
    static const std::array<Vector3, 6> planes{
        Vector3{-1, 0, 0}, Vector3{0, 1, 0}, Vector3{1, 0, 0}, Vector3{0, -1, 0}, Vector3{0, 0, -1}, Vector3{0, 0, 1}};
    return planes;
}

bool DecalClipper::IsInsideUnitCube(Vector3 point) {
    return std::abs(point.x) <= 1 && std::abs(point.y) <= 1 && std::abs(point.z) <= 1;
}

// Corners beyond different planes are not enough, since such a triangle may still cross the box.
// Corners at x = 2, 3 and 4 all pass 1 along +x, so that triangle is rejected.
bool DecalClipper::AllBeyondOnePlane(Vector3 a, Vector3 b, Vector3 c) {
    for (Vector3 n : Planes())
        if (Vector3::Dot(a, n) > 1 && Vector3::Dot(b, n) > 1 && Vector3::Dot(c, n) > 1) return true;
    return false;
}

void DecalClipper::Clip(const DecalTriangle& triangle, std::vector<DecalTriangle>& result) {
    work_.assign(1, triangle);
    for (Vector3 plane : Planes()) {
        sliced_.clear();
        // False means wholly inside this plane, so the triangle is carried over unchanged; true
        // with nothing queued drops it.
        for (const DecalTriangle& t : work_)
            if (!t.Slice(plane, sliced_)) sliced_.push_back(t);
        work_.swap(sliced_);
        if (work_.empty()) return;
    }
    result.insert(result.end(), work_.begin(), work_.end());
}

void DecalClipper::Cut(std::span<const Vector3> vertices, std::span<const Vector3> normals,
                       std::span<const Vector4> tangents, std::span<const Vector2> uvs, std::span<const int> triangles,
                       const Matrix4x4& pointToBox, Quaternion directionToBox, bool removeBackfaces,
                       std::vector<DecalTriangle>& result) {
    const int vertexCount = static_cast<int>(vertices.size());
    // Testing i + 2 skips an incomplete last triple and holds for an empty list, where size() - 2
    // would wrap around.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int index[3] = {triangles[i], triangles[i + 1], triangles[i + 2]};
        if (index[0] < 0 || index[1] < 0 || index[2] < 0) continue;
        if (index[0] >= vertexCount || index[1] >= vertexCount || index[2] >= vertexCount) continue;
        DecalVertex corner[3];
        for (int k = 0; k < 3; ++k) corner[k].position = pointToBox.MultiplyPoint3x4(vertices[index[k]]);
        if (AllBeyondOnePlane(corner[0].position, corner[1].position, corner[2].position)) continue;
        for (int k = 0; k < 3; ++k) {
            corner[k].normal = directionToBox * At(normals, index[k]);
            corner[k].tangent = RotateTangent(directionToBox, At(tangents, index[k]));
            corner[k].uv = At(uvs, index[k]);
        }
        if (removeBackfaces && corner[0].normal.z + corner[1].normal.z + corner[2].normal.z > 0) continue;
        DecalTriangle triangle{corner[0], corner[1], corner[2]};
        // The box is convex, so three corners inside put the whole triangle inside.
        if (IsInsideUnitCube(corner[0].position) && IsInsideUnitCube(corner[1].position) &&
            IsInsideUnitCube(corner[2].position))
            result.push_back(triangle);
        else
            Clip(triangle, result);
    }
}

} // namespace engine

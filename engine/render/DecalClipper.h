#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/DecalTriangle.h"

namespace engine {

// Cuts triangles to the box from -1 to 1 on each axis, plane by plane. The work queues are kept
// between cuts.
class DecalClipper {
public:
    // Outward normals, in the order the planes cut: -x, +y, +x, -y, -z, +z.
    static const std::array<Vector3, 6>& Planes();
    static bool IsInsideUnitCube(Vector3 point);
    // Whole triangles beyond one plane are skipped before anything else is read of them.
    static bool AllBeyondOnePlane(Vector3 a, Vector3 b, Vector3 c);

    // Appends what is left of `triangle` inside the box.
    void Clip(const DecalTriangle& triangle, std::vector<DecalTriangle>& result);

    // Takes each triangle of a mesh into the box's space (points by `pointToBox`, normals and
    // tangents by `directionToBox`) and appends what lies inside. With `removeBackfaces`, faces
    // whose normals sum to a positive z (looking away from the box's -z side) are dropped. Missing
    // normals, tangents or uvs read as zero; triangles naming a missing vertex are skipped.
    void Cut(std::span<const Vector3> vertices, std::span<const Vector3> normals, std::span<const Vector4> tangents,
             std::span<const Vector2> uvs, std::span<const int> triangles, const Matrix4x4& pointToBox,
             Quaternion directionToBox, bool removeBackfaces, std::vector<DecalTriangle>& result);

private:
    std::vector<DecalTriangle> work_;
    std::vector<DecalTriangle> sliced_;
};

} // namespace engine

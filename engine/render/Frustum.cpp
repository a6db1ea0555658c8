/*
 * Takes clip planes from a matrix and tests boxes against them.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4x4& m) {
    Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // Clip space keeps -w <= x <= w, so row 3 plus row 0 gives w + x, negative outside.
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool Frustum::Intersects(const Bounds& bounds) const {
    const Vector3& c = bounds.center;
    const Vector3& e = bounds.extents;
    for (const Vector4& p : planes_) {
        float distance = p.x * c.x + p.y * c.y + p.z * c.z + p.w;
        // The farthest the box extends along the plane's normal. The planes are not normalised,
        // but both terms scale alike and only the sign counts.
        float reach = std::fabs(p.x) * e.x + std::fabs(p.y) * e.y + std::fabs(p.z) * e.z;
        if (distance + reach < 0) return false;
    }
    return true;
}

} // namespace engine

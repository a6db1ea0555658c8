/*
 * Keeps an axis-aligned box as centre and half-size and derives its corners on demand. Growing the
 * box works on corners: Encapsulate takes the lower minimum and higher maximum, and SetMinMax
 * turns them back into centre and half-size.
 */
#pragma once

#include <cmath>
#include <ostream>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box given by its centre and half-size. Header-only: physics uses it too.
struct Bounds {
    Vector3 center;
    // Half of the size given to the constructor: size (2, 4, 6) is stored as (1, 2, 3). A negative
    // component puts min above max, and Contains is then false for every point.
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max) {
        center = (min + max) * 0.5f;
        extents = (max - min) * 0.5f;
    }
    // The present corners take part, so to enclose just a set of points, start from a box placed
    // on the first of them.
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }
    bool Contains(Vector3 point) const {
        Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    // Boxes that only touch count as intersecting, such as 0 to 1 and 1 to 2 on an axis.
    bool Intersects(const Bounds& other) const {
        Vector3 a = min(), b = max(), c = other.min(), d = other.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    // The box around this one carried through an affine matrix.
    Bounds Transformed(const Matrix4x4& matrix) const {
        Bounds result;
        // The result encloses the turned box and may be larger: half-sizes of 1 turned 45 degrees
        // about Z become about 1.414 in x and y. Repeated calls on their own result therefore keep
        // growing the box.
        result.center = matrix.MultiplyPoint3x4(center);
        // Each world axis gathers the absolute contributions of the local half-sizes.
        for (int row = 0; row < 3; ++row)
            result.extents[row] = std::fabs(matrix(row, 0)) * extents.x + std::fabs(matrix(row, 1)) * extents.y +
                                  std::fabs(matrix(row, 2)) * extents.z;
        return result;
    }

    bool operator==(const Bounds& other) const { return center == other.center && extents == other.extents; }
};

inline std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
    return out << "Center: " << bounds.center << ", Extents: " << bounds.extents;
}

} // namespace engine

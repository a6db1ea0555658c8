#pragma once

#include <array>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Bounds.h"

namespace engine {

// The six planes of a view-projection matrix, for culling boxes.
class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);

    // False only when the box lies wholly outside one plane.
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes_;
};

} // namespace engine

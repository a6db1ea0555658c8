#pragma once

#include <optional>

#include <LinearMath/btTransform.h>

#include "engine/math/Vector3.h"

class btCollisionShape;

namespace engine {

struct ShapeRayHit {
    float distance;
    Vector3 normal;
};

// Closed-form rays against boxes, spheres and hulls, exact and much cheaper than Bullet's
// iterative casts. False when the shape is of another kind; otherwise `hit` is the nearest
// entry within `maxDistance`, none when the ray misses or starts inside.
bool ExactRaycast(const btCollisionShape& shape, const btTransform& placed, Vector3 origin, Vector3 direction,
                  float maxDistance, std::optional<ShapeRayHit>& hit);

} // namespace engine

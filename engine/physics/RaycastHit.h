#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray or sweep, valid for the frame it was made in.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    // The body the hit collider is part of, or null for a static collider.
    Rigidbody* rigidbody() const;
    // The hit body's transform, or the collider's own when it has no body.
    Transform* transform() const;
};

} // namespace engine

#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// Guards shared by the shape builders: a NaN or infinite dimension would poison the world.
struct ShapeChecks {
    // Bullet's usual collision margin; thin shapes use less.
    static constexpr float kMargin = 0.04f;

    // False, with an error naming the collider, when a dimension is not finite.
    static bool Finite(Vector3 dimensions, const Collider& collider);
    static bool Finite(float dimension, const Collider& collider) {
        return Finite(Vector3(dimension, 0, 0), collider);
    }
};

} // namespace engine

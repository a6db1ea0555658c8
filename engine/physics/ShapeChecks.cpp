/*
 * Tests a shape's three dimensions before Bullet sees them; the first NaN or infinity found means
 * a logged error and false for the caller.
 */
#include "engine/physics/ShapeChecks.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"

namespace engine {

bool ShapeChecks::Finite(Vector3 dimensions, const Collider& collider) {
    if (std::isfinite(dimensions.x) && std::isfinite(dimensions.y) && std::isfinite(dimensions.z)) return true;
    Log::Error(collider.typeName() + " on '" + collider.name() +
               "' has a dimension that is not finite; it is left out");
    return false;
}

} // namespace engine

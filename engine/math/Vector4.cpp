/*
 * Writes a four-component vector to a stream as (x, y, z, w).
 */
#include "engine/math/Vector4.h"

namespace engine {

std::ostream& operator<<(std::ostream& out, Vector4 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}

} // namespace engine

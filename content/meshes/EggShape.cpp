/*
 * Maps angles to the unit sphere and the sphere to the egg; the factor 0.12 narrows the upper half
 * and widens the lower by the same share.
 */
#include "content/meshes/EggShape.h"

#include <cmath>

#include "engine/math/Mathf.h"

using engine::Vector3;

Vector3 EggShape::OnEgg(Vector3 unit, float width, float height) {
    float across = 0.5f * width * (1 - 0.12f * unit.y);
    return {across * unit.x, 0.5f * height * unit.y, across * unit.z};
}

Vector3 EggShape::Direction(float latitude, float longitude) {
    float lat = latitude * engine::Mathf::Deg2Rad, lon = longitude * engine::Mathf::Deg2Rad;
    return {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
}

#pragma once

#include <LinearMath/btTransform.h>

class btCollisionObject;
class btCollisionShape;
class btCollisionWorld;

namespace engine {

// One shape placed in the world, with the Bullet object it belongs to.
struct PlacedShape {
    const btCollisionObject* object;
    const btCollisionShape* shape;
    btTransform transform;
};

// Whether the two shapes overlap or touch, by Bullet's narrow phase.
bool ShapesTouch(btCollisionWorld& world, const PlacedShape& a, const PlacedShape& b);

} // namespace engine

/*
 * Turns a radius, a height and an axis into a Bullet capsule. The setters store their value and
 * call ShapeChanged; BuildShape then works from the fields as they stand and the scale it is
 * given.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/physics/ShapeChecks.h"

namespace engine {

void CapsuleCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Refused before it is stored, because BuildShape indexes the scale with direction_.
    if (direction < 0 || direction > 2) {
        Log::Error(Format("CapsuleCollider on '{0}': direction {1} is not 0, 1 or 2", name(), direction));
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) {
    float along = std::fabs(scale[direction_]);
    // The larger of the two cross scales keeps the section round. With direction 1, radius 0.5,
    // height 2 and scale (2, 3, 1), the radius becomes 1 and the height 6, which leaves a straight
    // part of 4.
    float across = std::max(std::fabs(scale[(direction_ + 1) % 3]), std::fabs(scale[(direction_ + 2) % 3]));
    float radius = std::fabs(radius_) * across;
    float height = std::fabs(height_) * along;
    if (!ShapeChecks::Finite(Vector3(radius, height, 0), *this)) return nullptr;
    // Bullet's height is the straight part between the caps.
    float straight = std::max(height - 2.0f * radius, 0.0f);
    switch (direction_) {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, straight);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, straight);
    default: return std::make_unique<btCapsuleShape>(radius, straight);
    }
}

} // namespace engine

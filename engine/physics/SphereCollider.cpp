/*
 * Builds a Bullet sphere from the radius and scale, or null when the result is not finite; the
 * setters announce their changes through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeChecks.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) {
    // A sphere can't stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
    float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    float radius = std::fabs(radius_) * largest;
    if (!ShapeChecks::Finite(radius, *this)) return nullptr;
    return std::make_unique<btSphereShape>(radius);
}

} // namespace engine

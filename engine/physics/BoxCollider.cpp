/*
 * Turns a size and centre into a Bullet box. Each setter stores its value before calling
 * ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ShapeChecks.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) {
    // Bullet takes half extents: size 2 at scale 3 gives 3.
    Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
    // A negative size or scale only mirrors the box, which is symmetric.
    half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    if (!ShapeChecks::Finite(half, *this)) return nullptr;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet keeps a box's margin inside it; thin boxes need a thinner one.
    float smallest = std::min({half.x, half.y, half.z});
    // A half extent of 0.01 limits the margin to 0.0025.
    box->setMargin(std::min(ShapeChecks::kMargin, smallest * 0.25f));
    return box;
}

} // namespace engine

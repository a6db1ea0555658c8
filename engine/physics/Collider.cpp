/*
 * Reports a collider's changes to the physics world and reads its pose and box back from the
 * mirrored Bullet state. Enabling hands it to its scene's PhysicsWorld; later notices are sent
 * only while world_ is set.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (world_) world_->TriggerChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::NearestBody(transform()); }

Bounds Collider::bounds() const {
    if (world_) world_->SyncTransforms();
    Bounds box(transform().position(), Vector3::zero());
    if (!placed()) return box;
    btVector3 min, max;
    shape_->getAabb(worldTransform(), min, max);
    box.SetMinMax(FromBullet(min), FromBullet(max));
    return box;
}

bool Collider::inWorld() const {
    if (world_) world_->SyncTransforms();
    return placed();
}

void Collider::ShapeChanged() {
    // Marked even outside the world, so a dimension changed while disabled is remembered.
    shapeDirty_ = true;
    if (world_) world_->ShapeChanged(*this);
}

void Collider::OnEnable() { gameObject().scene().System<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::OnLayerChanged() {
    if (world_) world_->LayerChanged(*this);
}

// Call only while placed(): without a static object, body_ is followed unchecked.
btCollisionObject* Collider::collisionObject() const {
    return staticObject_ ? staticObject_.get() : body_->body_.get();
}

btTransform Collider::worldTransform() const {
    if (staticObject_) return staticObject_->getWorldTransform();
    // Bullet keeps a body's transform at its centre of mass, so the collider's offset in that
    // frame is applied on top.
    return body_->body_->getWorldTransform() * ToBullet(bodyOffset_, bodyRotation_);
}

WorldPose Collider::ShapeFrame(const WorldPose& objectPose) const {
    return {objectPose.TransformPoint(shapeCenter()), objectPose.rotation, objectPose.scale};
}

} // namespace engine

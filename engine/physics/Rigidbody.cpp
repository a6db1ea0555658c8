/*
 * Keeps a body's settings in plain fields and drives the Bullet body that PhysicsWorld makes for
 * it and steps. Setters store their value and then notify the world through MotionChanged. Calls
 * that push the body or set its velocity go through PrepareDynamic first, which brings the Bullet
 * side up to date and turns away kinematic or unsimulated bodies. Moves of a simulated kinematic
 * body are held as a target, while other moves go straight to the transform. Outside the world,
 * poses are read from the transform and velocities are zero.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// On false the setter returns with its old value kept. The std::max clamps in the setters would
// not catch NaN, since comparing with it is false and they would return it.
bool AcceptFinite(float value, const char* what, const Component& body) {
    if (std::isfinite(value)) return true;
    Log::Error(std::string("Rigidbody on '") + body.name() + "': " + what + " must be finite");
    return false;
}

// Inertia about world axes applied to `acceleration`: R * I * R^T * a.
btVector3 TorqueFor(const btRigidBody& body, const btVector3& acceleration) {
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    btVector3 local = basis.transpose() * acceleration;
    btVector3 inverse = body.getInvInertiaDiagLocal();
    // Bullet stores inverse inertia, so dividing multiplies by the inertia: 2 rad/s² at an inverse
    // of 10 needs a torque of 0.2. An inverse of 0 marks an axis that cannot turn and gets no
    // torque.
    for (int axis = 0; axis < 3; ++axis) local[axis] = inverse[axis] != 0 ? local[axis] / inverse[axis] : 0;
    return basis * local;
}

} // namespace

// A solid ball of radius 0.5 turns like this until colliders say otherwise.
Rigidbody::Rigidbody() : unitInertia_(0.1f, 0.1f, 0.1f) { PhysicsWorld::MakeBulletBody(*this); }

// Defined here because the header only forward-declares the Bullet types its unique_ptrs must
// delete.
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    if (!AcceptFinite(mass, "mass", *this)) return;
    // Zero and negative masses become a tiny positive one, as Bullet takes a mass of 0 to mean a
    // static body.
    mass_ = std::max(mass, 1e-7f);
    MotionChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (kinematic) hasMoveTarget_ = false;
    MotionChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    MotionChanged();
}

void Rigidbody::SetDrag(float drag) {
    if (!AcceptFinite(drag, "drag", *this)) return;
    drag_ = std::max(drag, 0.0f);
    MotionChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!AcceptFinite(drag, "angularDrag", *this)) return;
    angularDrag_ = std::max(drag, 0.0f);
    MotionChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    MotionChanged();
}

void Rigidbody::MotionChanged() {
    if (world_) world_->MotionChanged(*this);
}

Vector3 Rigidbody::velocity() const { return inWorld() ? FromBullet(body_->getLinearVelocity()) : Vector3::zero(); }

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!PrepareDynamic()) return;
    body_->setLinearVelocity(ToBullet(velocity) * body_->getLinearFactor());
    body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return inWorld() ? FromBullet(body_->getAngularVelocity()) : Vector3::zero();
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!PrepareDynamic()) return;
    body_->setAngularVelocity(ToBullet(velocity) * body_->getAngularFactor());
    body_->activate(true);
}

Vector3 Rigidbody::position() const {
    if (!world_) return transform().position();
    world_->PrepareBody(const_cast<Rigidbody&>(*this));
    if (!inWorld_) return transform().position();
    const btTransform& pose = body_->getWorldTransform();
    // Bullet's origin is the centre of mass, so the rotated offset is taken off: an unrotated body
    // at (5, 3, 0) with offset (0, 1, 0) has its object at (5, 2, 0).
    return FromBullet(pose.getOrigin()) - FromBullet(pose.getRotation()) * centerOfMass_;
}

Quaternion Rigidbody::rotation() const {
    if (!world_) return transform().rotation();
    world_->PrepareBody(const_cast<Rigidbody&>(*this));
    return inWorld_ ? FromBullet(body_->getWorldTransform().getRotation()) : transform().rotation();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (world_) world_->PrepareBody(const_cast<Rigidbody&>(*this));
    if (!inWorld()) return transform().TransformDirection(centerOfMass_) + transform().position();
    return FromBullet(body_->getWorldTransform().getOrigin());
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!PrepareDynamic()) return;
    btVector3 value = ToBullet(force);
    switch (mode) {
    case ForceMode::Force: body_->applyCentralForce(value); break;
    // Bullet divides by mass again, so 3 m/s² on a mass of 2 goes in as a force of 6.
    case ForceMode::Acceleration: body_->applyCentralForce(value * mass_); break;
    case ForceMode::Impulse: body_->applyCentralImpulse(value); break;
    case ForceMode::VelocityChange:
        // The force and impulse calls apply the linear factor themselves, but setLinearVelocity
        // does not, so locked axes are masked here.
        body_->setLinearVelocity(body_->getLinearVelocity() + value * body_->getLinearFactor());
        break;
    }
    body_->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!PrepareDynamic()) return;
    btVector3 value = ToBullet(torque);
    switch (mode) {
    case ForceMode::Force: body_->applyTorque(value); break;
    case ForceMode::Acceleration: body_->applyTorque(TorqueFor(*body_, value)); break;
    case ForceMode::Impulse: body_->applyTorqueImpulse(value); break;
    case ForceMode::VelocityChange:
        body_->setAngularVelocity(body_->getAngularVelocity() + value * body_->getAngularFactor());
        break;
    }
    body_->activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!PrepareDynamic()) return;
    Vector3 center = worldCenterOfMass();
    float distance = Vector3::Distance(center, explosionPosition);
    if (explosionRadius > 0 && distance > explosionRadius) return;
    // At distance 4 with radius 10, a force of 100 pushes with 60. Distance is measured to the
    // real explosion point; only the direction uses the lowered one.
    float strength = explosionRadius > 0 ? 1.0f - distance / explosionRadius : 1.0f;
    Vector3 apparentCentre = explosionPosition - Vector3::up() * upwardsModifier;
    Vector3 direction = (center - apparentCentre).normalized();
    // A centre exactly on the lowered point gives no direction, so the push goes straight up.
    if (direction == Vector3::zero()) direction = Vector3::up();
    AddForce(direction * (explosionForce * strength), mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!isKinematic_ || !inWorld()) {
        transform().SetPosition(position);
        return;
    }
    // The first move since the last target fills in the other half from the current pose, so a
    // later MoveRotation joins this position instead of replacing it.
    if (!hasMoveTarget_) moveRotation_ = rotation();
    hasMoveTarget_ = true;
    movePosition_ = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!isKinematic_ || !inWorld()) {
        transform().SetRotation(rotation);
        return;
    }
    if (!hasMoveTarget_) movePosition_ = position();
    hasMoveTarget_ = true;
    moveRotation_ = rotation.normalized();
}

void Rigidbody::Sleep() {
    if (!PrepareDynamic()) return;
    // Velocities are cleared first, or the body would resume its old motion on waking.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (PrepareDynamic()) body_->activate(true);
}

// Kinematic bodies report false even while the world rests them between moves.
bool Rigidbody::IsSleeping() const { return inWorld() && !isKinematic_ && !body_->isActive(); }

void Rigidbody::OnEnable() { gameObject().scene().System<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

bool Rigidbody::PrepareDynamic() const {
    if (!world_ || isKinematic_) return false;
    world_->PrepareBody(const_cast<Rigidbody&>(*this));
    // Read only after PrepareBody has rebuilt whatever was pending.
    return inWorld_;
}

} // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/WorldPose.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A simulated body made of the colliders on its object and its children. Dynamic bodies move
// their transform after each physics step; kinematic ones follow it (or MovePosition). All
// vectors are in world space; angular values are in radians per second.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Fraction of velocity lost per second, as 1 / (1 + drag * dt) per step.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    // The pose of the body's object as the simulation has it.
    Vector3 position() const;
    Quaternion rotation() const;
    // Centred on its solid colliders, weighted by their size.
    Vector3 worldCenterOfMass() const;

    // No effect on kinematic bodies or outside the world.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Pushes away from `explosionPosition` (lowered by `upwardsModifier` to lift what it hits),
    // at full strength there, falling linearly to nothing at `explosionRadius` measured to the
    // centre of mass; a radius of 0 pushes at full strength at any distance.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);
    // A kinematic body travels there during the next physics step, pushing what it meets;
    // a dynamic one is put there at once.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The colliders this body is made of, as of the last physics sync.
    const std::vector<Collider*>& colliders() const { return colliders_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    // Brings the Bullet body up to date; false when it is not simulated as dynamic.
    bool PrepareDynamic() const;
    bool inWorld() const { return world_ && inWorld_; }
    void MotionChanged();

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    // Mirror state, kept by the world.
    PhysicsWorld* world_ = nullptr;
    size_t slot_ = 0;
    bool queued_ = false;
    bool inWorld_ = false;
    bool fresh_ = true;          // not stepped since it entered the world
    bool ledSinceStep_ = false;  // a kinematic body moved since the last step
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> colliders_;
    Vector3 centerOfMass_;       // offset from the object's origin, in its rotated frame
    Vector3 unitInertia_;        // per unit of mass, kept when the last solid collider goes
    WorldPose syncedPose_;
    unsigned long long syncedStamp_ = 0; // Transform::changeCount() when syncedPose_ was read
    WorldPose steppedFrom_;      // before the last step that moved it
    bool stepped_ = false;       // moved by the last step
    bool presented_ = false;     // drawn where it is between two steps, for this frame's render
    Transform::SavedPose heldPose_;
    bool hasMoveTarget_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;
    bool warnedConcave_ = false;
};

} // namespace engine

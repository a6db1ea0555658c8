#pragma once

#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Ties the Rigidbody on this object (it does nothing without one) to `connectedBody`, or to a
// fixed point in the world when that is null. `anchor` is in this object's local space,
// `connectedAnchor` in the connected body's (in world space without one). With
// autoConfigureConnectedAnchor (the default) the connected anchor is taken from where the anchor
// is when the joint is set up. The two bodies do not collide with each other. A joint whose
// constraint takes more than `breakForce` breaks and destroys itself.
class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(Vector3 anchor);
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector3 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float force);
    // Whether the constraint is in the simulation (both bodies active, not broken).
    bool isConnected() const { return constraint_ != nullptr; }

protected:
    Joint();

    // The constraint between the two bodies at these frames, given in each body's frame.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& other,
                                                                const btTransform& ownFrame,
                                                                const btTransform& otherFrame) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void Changed(bool reconfigure);

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 connectedAnchor_;
    bool autoConfigure_ = true;
    float breakForce_ = std::numeric_limits<float>::infinity();

    // Mirror state, kept by the world.
    PhysicsWorld* world_ = nullptr;
    size_t slot_ = 0;
    bool queued_ = false;
    bool configured_ = false;      // connected anchor and rotation taken for the current setup
    Quaternion connectedRotation_; // this body's rotation seen from the connected one, when set up
    bool broken_ = false;
    std::unique_ptr<btTypedConstraint> constraint_;
    Rigidbody* ownAtBuild_ = nullptr;
    Rigidbody* connectedAtBuild_ = nullptr;
};

} // namespace engine

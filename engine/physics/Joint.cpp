/*
 * Stores a joint's settings and passes each change on to the PhysicsWorld, which the joint joins
 * in OnEnable and leaves in OnDisable. Setters store the value before they call Changed, so the
 * world reads the new one; while world_ is null they do no more than store.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    Changed(true);
}

void Joint::SetAnchor(Vector3 anchor) {
    anchor_ = anchor;
    Changed(true);
}

void Joint::SetConnectedAnchor(Vector3 anchor) {
    connectedAnchor_ = anchor;
    Changed(false);
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigure_ = automatic;
    Changed(true);
}

// Zero, negative and NaN forces are all stored as 0, since NaN > 0 is false.
void Joint::SetBreakForce(float force) {
    breakForce_ = force > 0 ? force : 0;
    Changed(false);
}

// A new body, anchor or automatic mode voids the setup taken from the old one; a new connected
// anchor or break force leaves it standing.
void Joint::Changed(bool reconfigure) {
    if (reconfigure) configured_ = false;
    if (world_) world_->JointChanged(*this);
}

void Joint::OnEnable() { gameObject().scene().System<PhysicsWorld>().Add(*this); }

void Joint::OnDisable() {
    if (world_) world_->Remove(*this);
}

} // namespace engine

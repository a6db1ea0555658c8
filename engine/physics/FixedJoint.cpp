/*
 * Joins two bodies with Bullet's fixed constraint, which holds the two given frames together, so
 * the frames passed here decide the relative pose that is kept.
 */
#include "engine/physics/FixedJoint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

std::unique_ptr<btTypedConstraint> FixedJoint::CreateConstraint(btRigidBody& own, btRigidBody& other,
                                                                const btTransform& ownFrame,
                                                                const btTransform& otherFrame) {
    return std::make_unique<btFixedConstraint>(own, other, ownFrame, otherFrame);
}

} // namespace engine

/*
 * Hands Bullet only the origins of the two anchor frames, each in its own body's space; their
 * rotations go unused because a point constraint leaves turning free.
 */
#include "engine/physics/PointJoint.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

std::unique_ptr<btTypedConstraint> PointJoint::CreateConstraint(btRigidBody& own, btRigidBody& other,
                                                                const btTransform& ownFrame,
                                                                const btTransform& otherFrame) {
    return std::make_unique<btPoint2PointConstraint>(own, other, ownFrame.getOrigin(), otherFrame.getOrigin());
}

} // namespace engine

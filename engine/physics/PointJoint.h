#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A ball and socket: the anchors stay together, the bodies turn freely about them.
class PointJoint : public Joint {
protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& other,
                                                        const btTransform& ownFrame,
                                                        const btTransform& otherFrame) override;
};

} // namespace engine

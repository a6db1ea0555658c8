#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Holds the two bodies in the pose they had relative to each other when it was set up.
class FixedJoint : public Joint {
protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& other,
                                                        const btTransform& ownFrame,
                                                        const btTransform& otherFrame) override;
};

} // namespace engine

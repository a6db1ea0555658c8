#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

// Bullet's world, with objects entering the broadphase in the box their first renewal gives
// them. Bullet inserts an object in its bare box; the next renewal of the boxes of awake objects
// (each step, and before a query after one) pads it, finds it outgrown, moves it in the tree and
// seeks its pairs a second time, and a shell of a hundred and fifty parts arriving at once paid
// for that twice. Sleeping objects (the engine's static ones) are not renewed and keep Bullet's.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration);

    void addCollisionObject(btCollisionObject* object, int group, int mask) override;

    // While held, kinematic objects enter the tree without searching it for their pairs: the
    // pair filter lets a kinematic object pair with moving bodies only, so PairHeldWith, given
    // those, pairs them at the cost of a box test each. For many parts arriving among few movers.
    void HoldKinematicPairs() { holdKinematicPairs_ = true; }
    void PairHeldWith(const std::vector<btCollisionObject*>& movers);

private:
    // Whether the next renewal of the boxes takes this object's, as updateAabbs chooses.
    bool Renewed(const btCollisionObject& object) const;
    // The box updateSingleAabb asks the broadphase for: the shape's, padded by the contact
    // threshold, and for a moving body joined with its box at the pose it is headed for.
    void RenewalBox(const btCollisionObject& object, btVector3& low, btVector3& high) const;

    btDbvtBroadphase& broadphase_;
    bool holdKinematicPairs_ = false;
    std::vector<btCollisionObject*> held_;
};

} // namespace engine

#include "engine/physics/DynamicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <utility>

namespace engine {

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                             btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), broadphase_(*broadphase) {}

// As btCollisionWorld::addCollisionObject, but the proxy starts as the renewal would leave it:
// its tree volume the renewed box grown by the broadphase margin, its own box the renewed one.
// The renewal then finds it inside its volume and leaves it be.
void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    if (!Renewed(*object) || broadphase_.getVelocityPrediction() != 0) {
        btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
        return;
    }
    object->setWorldArrayIndex(m_collisionObjects.size());
    m_collisionObjects.push_back(object);
    btVector3 low, high;
    RenewalBox(*object, low, high);
    const btVector3 margin(gDbvtMargin, gDbvtMargin, gDbvtMargin);
    const bool held = holdKinematicPairs_ && object->isKinematicObject();
    const bool deferred = broadphase_.m_deferedcollide;
    broadphase_.m_deferedcollide = deferred || held;
    btBroadphaseProxy* proxy = broadphase_.createProxy(low - margin, high + margin,
                                                       object->getCollisionShape()->getShapeType(), object, group,
                                                       mask, m_dispatcher1);
    broadphase_.m_deferedcollide = deferred;
    if (held) held_.push_back(object);
    proxy->m_aabbMin = low;
    proxy->m_aabbMax = high;
    object->setBroadphaseHandle(proxy);
}

// What the tree search would have found of them: the movers whose tree volumes meet theirs,
// each pair ordered as the broadphase orders its own.
void DynamicsWorld::PairHeldWith(const std::vector<btCollisionObject*>& movers) {
    holdKinematicPairs_ = false;
    for (btCollisionObject* object : std::exchange(held_, {})) {
        auto* proxy = static_cast<btDbvtProxy*>(object->getBroadphaseHandle());
        if (!proxy) continue;
        for (btCollisionObject* mover : movers) {
            auto* other = static_cast<btDbvtProxy*>(mover->getBroadphaseHandle());
            if (!other || other == proxy || !Intersect(proxy->leaf->volume, other->leaf->volume)) continue;
            if (proxy->m_uniqueId < other->m_uniqueId) broadphase_.m_paircache->addOverlappingPair(proxy, other);
            else broadphase_.m_paircache->addOverlappingPair(other, proxy);
            ++broadphase_.m_newpairs;
        }
    }
}

bool DynamicsWorld::Renewed(const btCollisionObject& object) const {
    return getForceUpdateAllAabbs() || object.isActive();
}

void DynamicsWorld::RenewalBox(const btCollisionObject& object, btVector3& low, btVector3& high) const {
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    const btCollisionShape& shape = *object.getCollisionShape();
    shape.getAabb(object.getWorldTransform(), low, high);
    low -= threshold;
    high += threshold;
    if (!getDispatchInfo().m_useContinuous || object.isStaticOrKinematicObject()) return;
    btVector3 headedLow, headedHigh;
    shape.getAabb(object.getInterpolationWorldTransform(), headedLow, headedHigh);
    low.setMin(headedLow - threshold);
    high.setMax(headedHigh + threshold);
}

} // namespace engine

#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Every Bullet object points back at what it mirrors: a static collider, or a rigid body whose
// colliders are its parts.
enum CollisionObjectTag : int { kStaticColliderTag = 1, kBodyTag = 2 };

inline void TagObject(btCollisionObject& object, Collider& collider) {
    object.setUserPointer(&collider);
    object.setUserIndex(kStaticColliderTag);
}

inline void TagObject(btCollisionObject& object, Rigidbody& body) {
    object.setUserPointer(&body);
    object.setUserIndex(kBodyTag);
}

// Calls `visit` with each collider of `object` that is in the world.
template <typename Visit>
void ForEachPlacedCollider(const btCollisionObject& object, Visit&& visit) {
    if (object.getUserIndex() == kStaticColliderTag) {
        auto& collider = *static_cast<Collider*>(object.getUserPointer());
        if (collider.placed()) visit(collider);
    } else if (object.getUserIndex() == kBodyTag) {
        for (Collider* collider : static_cast<Rigidbody*>(object.getUserPointer())->colliders())
            if (collider->placed()) visit(*collider);
    }
}

// Gathers the objects a broadphase ray or box query meets.
class CandidateCollector : public btBroadphaseRayCallback {
public:
    explicit CandidateCollector(std::vector<const btCollisionObject*>& out) : out_(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out_.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    std::vector<const btCollisionObject*>& out_;
};

} // namespace engine

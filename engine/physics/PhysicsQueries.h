#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btSphereShape;

namespace engine {

class Collider;
class PhysicsWorld;

// Rays, sphere sweeps and overlaps against one world. Each collider is tested on its own
// (compound parts included), on the stretch of the ray that crosses its box, so results name
// the exact collider and stay precise on very long rays. Rays starting inside a shape do not
// hit it, nor do they hit the back of mesh triangles.
class PhysicsQueries {
public:
    explicit PhysicsQueries(PhysicsWorld& world);
    ~PhysicsQueries();

    // `maxDistance` is already clamped to a finite length by the caller.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                 QueryTriggerInteraction triggers);
    // One hit per collider, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                       QueryTriggerInteraction triggers);
    // One hit per collider, nearest first; colliders the sphere overlaps where it starts come
    // first with distance 0, point zero and the normal against the sweep.
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                          uint32_t layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, uint32_t layerMask,
                                         QueryTriggerInteraction triggers);

private:
    struct Sweep {
        Vector3 origin;
        Vector3 direction; // unit
        float length;
    };

    // A collider whose box the ray crosses between `start` and `end`.
    struct Crossing {
        Collider* collider;
        float start, end;
    };

    bool Begin(Vector3 origin, Vector3 direction, float maxDistance, Sweep& sweep);
    // The colliders along the ray that pass the filters, with where the ray crosses their boxes
    // grown by `reach`.
    void CollectCrossings(const Sweep& sweep, float reach, uint32_t layerMask, QueryTriggerInteraction triggers);
    void CollectInBox(Vector3 min, Vector3 max);
    template <typename Visit>
    void ForEachCandidate(uint32_t layerMask, QueryTriggerInteraction triggers, Visit&& visit);
    std::optional<RaycastHit> RayAgainst(const Crossing& crossing, const Sweep& sweep) const;
    std::optional<RaycastHit> SphereAgainst(const Crossing& crossing, const Sweep& sweep);
    // Against the probe sphere at its current radius.
    bool SphereTouches(Collider& collider, Vector3 centre);

    PhysicsWorld& world_;
    std::vector<const btCollisionObject*> candidates_;
    std::vector<Crossing> crossings_;
    std::unique_ptr<btSphereShape> probeShape_;
    std::unique_ptr<btCollisionObject> probe_;
};

} // namespace engine

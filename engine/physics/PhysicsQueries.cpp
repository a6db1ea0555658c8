/*
 * Answers ray, sphere sweep and sphere overlap queries against the colliders of one PhysicsWorld.
 * A cast runs through Begin, which checks the input and syncs moved transforms, then
 * CollectCrossings, which finds the collider boxes on the path, then RayAgainst or SphereAgainst
 * for the shapes themselves. OverlapSphere gathers by box instead and tests with SphereTouches.
 * The candidate list, the crossing list and the sphere probe are members that queries overwrite,
 * so one query must end before another starts on the same object.
 */
#include "engine/physics/PhysicsQueries.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionObjects.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/ExactRaycast.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeContact.h"

namespace engine {
namespace {

// Boxes are grown by this much, so Bullet's sub-rays never start inside the shape they test.
constexpr float kBoxPadding = 0.01f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Where a ray enters and leaves a box, as distances along it (the entry may be negative).
bool RayCrossesBox(Vector3 origin, Vector3 direction, Vector3 min, Vector3 max, float& enter, float& leave) {
    // The range starts unbounded and each axis narrows it. Along +x from x = 0, a box spanning 2
    // to 5 gives 2 and 5; from x = 3 it gives -1 and 2. These are true distances only because
    // Begin made the direction unit length.
    enter = -std::numeric_limits<float>::infinity();
    leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them, and dividing could give 0/0. It
        // misses if it starts outside them; otherwise this axis sets no limit.
        if (std::fabs(direction[axis]) < 1e-12f) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return false;
            continue;
        }
        float near = (min[axis] - origin[axis]) / direction[axis];
        float far = (max[axis] - origin[axis]) / direction[axis];
        // A ray going the negative way meets the max face first.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

// Keeps the nearest hit that Bullet reports for one collider. The fraction returned tells Bullet
// how much of the ray is still of interest, and a normal given in the shape's space is turned into
// world space by the basis.
class NearestRayHit : public btCollisionWorld::RayResultCallback {
public:
    explicit NearestRayHit(const btMatrix3x3& shapeBasis) : basis_(shapeBasis) {
        // Convex shapes are cast with GJK instead of Bullet's default simplex method, and
        // triangles facing away from the ray are passed through.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest | btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        // hasHit() looks at this pointer, so without it RayAgainst would take every hit for a
        // miss.
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace ? result.m_hitNormalLocal : basis_ * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    btVector3 normal;

private:
    btMatrix3x3 basis_;
};

// The same for a moving sphere, with its own `hit` flag: Bullet's hasHit() here asks for a
// fraction below 1 and would lose a contact at the very end of the sweep.
class NearestSweepHit : public btCollisionWorld::ConvexResultCallback {
public:
    explicit NearestSweepHit(const btMatrix3x3& shapeBasis) : basis_(shapeBasis) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hit = true;
        point = result.m_hitPointLocal;
        normal = normalInWorldSpace ? result.m_hitNormalLocal : basis_ * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    bool hit = false;
    btVector3 point, normal;

private:
    btMatrix3x3 basis_;
};

bool HitsTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

void SortByDistance(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

} // namespace

// probe_ keeps a raw pointer to probeShape_, so a query only has to change the radius of that one
// sphere.
PhysicsQueries::PhysicsQueries(PhysicsWorld& world)
    : world_(world), probeShape_(std::make_unique<btSphereShape>(1.0f)), probe_(std::make_unique<btCollisionObject>()) {
    probe_->setCollisionShape(probeShape_.get());
}

PhysicsQueries::~PhysicsQueries() = default;

bool PhysicsQueries::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                             uint32_t layerMask, QueryTriggerInteraction triggers) {
    Sweep sweep;
    if (!Begin(origin, direction, maxDistance, sweep)) return false;
    CollectCrossings(sweep, kBoxPadding, layerMask, triggers);
    // Nearest boxes first: once a hit is nearer than the next box, nothing beyond can beat it.
    std::sort(crossings_.begin(), crossings_.end(),
              [](const Crossing& a, const Crossing& b) { return a.start < b.start; });
    std::optional<RaycastHit> nearest;
    for (const Crossing& crossing : crossings_) {
        // With a hit at 4, a box starting at 3 is still tested, while one starting at 6 ends the
        // search. This relies on the sort above.
        if (nearest && crossing.start > nearest->distance) break;
        auto found = RayAgainst(crossing, sweep);
        if (found && (!nearest || found->distance < nearest->distance)) nearest = found;
    }
    if (nearest) hit = *nearest;
    return nearest.has_value();
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                   uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Sweep sweep;
    if (!Begin(origin, direction, maxDistance, sweep)) return hits;
    CollectCrossings(sweep, kBoxPadding, layerMask, triggers);
    for (const Crossing& crossing : crossings_)
        if (auto found = RayAgainst(crossing, sweep)) hits.push_back(*found);
    SortByDistance(hits);
    return hits;
}

std::vector<RaycastHit> PhysicsQueries::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                      float maxDistance, uint32_t layerMask,
                                                      QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    // A negative, infinite or NaN radius finds nothing, and a radius of 0 is answered as a plain
    // ray.
    if (!std::isfinite(radius) || radius < 0) return hits;
    if (radius == 0) return RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    Sweep sweep;
    if (!Begin(origin, direction, maxDistance, sweep)) return hits;
    // Set before any SphereAgainst call, which sweeps this shared probe. The boxes are grown by
    // the radius as well, because the sphere can touch a collider whose box its centre passes by:
    // a radius of 0.5 gives a reach of 0.51.
    probeShape_->setUnscaledRadius(radius);
    CollectCrossings(sweep, radius + kBoxPadding, layerMask, triggers);
    for (const Crossing& crossing : crossings_)
        if (auto found = SphereAgainst(crossing, sweep)) hits.push_back(*found);
    SortByDistance(hits);
    return hits;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(Vector3 position, float radius, uint32_t layerMask,
                                                     QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    if (!Finite(position) || !std::isfinite(radius) || radius < 0) return found;
    // Must come before the broadphase is asked, or objects moved since the last step would be
    // looked for in their old places.
    world_.SyncTransforms();
    Vector3 reach(radius, radius, radius);
    CollectInBox(position - reach, position + reach);
    // A radius of 0 is accepted and asks about a point; the probe then stands in as a tiny sphere.
    probeShape_->setUnscaledRadius(std::max(radius, 1e-6f));
    btVector3 low = ToBullet(position - reach), high = ToBullet(position + reach);
    ForEachCandidate(layerMask, triggers, [&](Collider& collider) {
        btVector3 min, max;
        collider.shape_->getAabb(collider.worldTransform(), min, max);
        // The broadphase answers for whole objects, which may carry several colliders, so each
        // collider's own box is tested before the costlier contact test.
        if (TestAabbAgainstAabb2(low, high, min, max) && SphereTouches(collider, position)) found.push_back(&collider);
    });
    return found;
}

bool PhysicsQueries::Begin(Vector3 origin, Vector3 direction, float maxDistance, Sweep& sweep) {
    float length = direction.magnitude();
    // The length is not finite when a component of the direction is infinite or NaN, so this one
    // test covers all three. A direction too short to normalise is refused too, and an infinite
    // maxDistance passes, to be capped below.
    if (!Finite(origin) || !std::isfinite(length) || length < 1e-12f || std::isnan(maxDistance) || maxDistance < 0)
        return false;
    world_.SyncTransforms();
    // Dividing by the length makes maxDistance a real distance: direction (0, 0, 5) with a maximum
    // of 10 reaches 10 units, not 50.
    sweep = {origin, direction / length, std::min(maxDistance, Physics::UnlimitedDistance)};
    return true;
}

void PhysicsQueries::CollectCrossings(const Sweep& sweep, float reach, uint32_t layerMask,
                                      QueryTriggerInteraction triggers) {
    candidates_.clear();
    CandidateCollector collector(candidates_);
    // Bullet's ray test reads the inverse direction, its signs and the length from the callback,
    // so all must be filled in before rayTest. A zero component gets a huge inverse in place of a
    // division by zero.
    for (int axis = 0; axis < 3; ++axis) {
        float d = sweep.direction[axis];
        collector.m_rayDirectionInverse[axis] = d == 0 ? BT_LARGE_FLOAT : 1.0f / d;
        collector.m_signs[axis] = collector.m_rayDirectionInverse[axis] < 0;
    }
    collector.m_lambda_max = sweep.length;
    btVector3 grown(reach, reach, reach);
    world_.broadphase_->rayTest(ToBullet(sweep.origin), ToBullet(sweep.origin + sweep.direction * sweep.length),
                                collector, -grown, grown);
    crossings_.clear();
    Vector3 padding(reach, reach, reach);
    ForEachCandidate(layerMask, triggers, [&](Collider& collider) {
        btVector3 min, max;
        collider.shape_->getAabb(collider.worldTransform(), min, max);
        float enter, leave;
        if (!RayCrossesBox(sweep.origin, sweep.direction, FromBullet(min) - padding, FromBullet(max) + padding, enter,
                           leave))
            return;
        // Cut to the part of the ray that is cast: a box from -2 to 3 becomes 0 to 3, while one
        // from -4 to -1 lies behind the origin, gives 0 to -1 and is dropped.
        float start = std::max(enter, 0.0f), end = std::min(leave, sweep.length);
        if (start <= end) crossings_.push_back({&collider, start, end});
    });
}

void PhysicsQueries::CollectInBox(Vector3 min, Vector3 max) {
    candidates_.clear();
    CandidateCollector collector(candidates_);
    world_.broadphase_->aabbTest(ToBullet(min), ToBullet(max), collector);
}

// Visits the colliders of the objects last gathered in candidates_ that pass the layer and trigger
// filters. `visit` must not start another query, which would change the list during the loop.
template <typename Visit>
void PhysicsQueries::ForEachCandidate(uint32_t layerMask, QueryTriggerInteraction triggers, Visit&& visit) {
    bool withTriggers = HitsTriggers(triggers);
    for (const btCollisionObject* object : candidates_)
        ForEachPlacedCollider(*object, [&](Collider& collider) {
            // Bit n of the mask stands for layer n, so a mask of 8 lets through layer 3 alone.
            if ((layerMask >> collider.gameObject().layer() & 1u) == 0) return;
            if (collider.isTrigger() && !withTriggers) return;
            visit(collider);
        });
}

std::optional<RaycastHit> PhysicsQueries::RayAgainst(const Crossing& crossing, const Sweep& sweep) const {
    Collider& collider = *crossing.collider;
    btTransform placed = collider.worldTransform();
    std::optional<ShapeRayHit> exact;
    // True means the exact test has settled the matter, so an empty `exact` is a miss and Bullet
    // is not asked as well.
    if (ExactRaycast(*collider.shape_, placed, sweep.origin, sweep.direction, sweep.length, exact)) {
        if (!exact) return std::nullopt;
        return RaycastHit{sweep.origin + sweep.direction * exact->distance, exact->normal, exact->distance, &collider};
    }
    // Bullet's cast, on the stretch inside the box only, so long rays keep their precision.
    if (crossing.end - crossing.start <= 0) return std::nullopt;
    btTransform from(btQuaternion::getIdentity(), ToBullet(sweep.origin + sweep.direction * crossing.start));
    btTransform to(btQuaternion::getIdentity(), ToBullet(sweep.origin + sweep.direction * crossing.end));
    NearestRayHit result(placed.getBasis());
    btCollisionWorld::rayTestSingle(from, to, collider.collisionObject(), collider.shape_.get(), placed, result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction covers just the stretch that was cast: from 10 to 14, a fraction of 0.25 is
    // distance 11.
    float distance = crossing.start + result.m_closestHitFraction * (crossing.end - crossing.start);
    return RaycastHit{sweep.origin + sweep.direction * distance, FromBullet(result.normal).normalized(), distance,
                      &collider};
}

std::optional<RaycastHit> PhysicsQueries::SphereAgainst(const Crossing& crossing, const Sweep& sweep) {
    Collider& collider = *crossing.collider;
    // The start is 0 only when the sweep begins inside the grown box, so the contact test is
    // spared for colliders further on. With no surface point to report for an overlap, the normal
    // simply faces back along the sweep.
    if (crossing.start <= 0 && SphereTouches(collider, sweep.origin))
        return RaycastHit{Vector3::zero(), -sweep.direction, 0, &collider};
    // A stretch of no length leaves nothing to sweep, and an overlap at the start has been handled
    // above.
    if (crossing.end - crossing.start <= 0) return std::nullopt;
    btTransform placed = collider.worldTransform();
    btTransform from(btQuaternion::getIdentity(), ToBullet(sweep.origin + sweep.direction * crossing.start));
    btTransform to(btQuaternion::getIdentity(), ToBullet(sweep.origin + sweep.direction * crossing.end));
    NearestSweepHit result(placed.getBasis());
    btCollisionWorld::objectQuerySingle(probeShape_.get(), from, to, collider.collisionObject(), collider.shape_.get(),
                                        placed, result, 0);
    if (!result.hit) return std::nullopt;
    float distance = crossing.start + result.m_closestHitFraction * (crossing.end - crossing.start);
    return RaycastHit{FromBullet(result.point), FromBullet(result.normal).normalized(), distance, &collider};
}

// Uses whatever radius probeShape_ has at the time, so the calling query must set it first. The
// probe's own transform and the one passed to ShapesTouch are kept the same.
bool PhysicsQueries::SphereTouches(Collider& collider, Vector3 centre) {
    btTransform at(btQuaternion::getIdentity(), ToBullet(centre));
    probe_->setWorldTransform(at);
    return ShapesTouch(*world_.dynamics_, {probe_.get(), probeShape_.get(), at},
                       {collider.collisionObject(), collider.shape_.get(), collider.worldTransform()});
}

} // namespace engine

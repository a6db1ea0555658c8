#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector3.h"

class btDbvtBroadphase;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
class btOverlapFilterCallback;

namespace engine {

class Collider;
class DynamicsWorld;
class Joint;
class PhysicsQueries;
class Rigidbody;
class Transform;
class TriggerTracker;

// The scene's Bullet world. Components register themselves; the world mirrors them lazily:
// before each step and each query it brings Bullet up to date with whatever changed (new
// colliders and bodies, shapes, layers, and poses moved by code). A pose is read again only when
// its transform or one above it was stamped since the last sync (Transform::changeStamp()), so a
// move elsewhere costs a query a walk up each collider's parents, not a pose each. Each fixed
// step is one Bullet step of exactly that length, after which dynamic bodies write their poses
// back and trigger contacts are reported. Frames come at their own rate, so a moving body is
// drawn between its last two steps, as far on as the clock is past the last one; code only
// ever sees the stepped pose.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // Just before the renderer, which draws the poses put in place here.
    int order() const override { return 995; }
    void FixedStep(float deltaTime) override;
    void Render() override;
    void AfterRender() override;
    // Mirrors everything changed since the last sync; queries call it themselves.
    void SyncTransforms();
    void SetGravity(Vector3 gravity);
    PhysicsQueries& queries() { return *queries_; }

    // What the last sync did: how many bodies and colliders had their poses read again.
    struct SyncStats {
        int posesRead = 0;
    };
    const SyncStats& lastSyncStats() const { return syncStats_; }

    // The nearest Rigidbody in the world on the object of `transform` or above it.
    static Rigidbody* NearestBody(const Transform& transform);

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    friend class PhysicsQueries;
    friend class TriggerTracker;

    // Component notifications.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShapeChanged(Collider& collider);
    void LayerChanged(Collider& collider);
    void TriggerChanged(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void MotionChanged(Rigidbody& body);
    // Rebuilds what is pending and mirrors this body's pose, before a body call.
    void PrepareBody(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    void JointChanged(Joint& joint);

    // Mirrors everything but the broadphase boxes of moving bodies, which a step renews anyway.
    void MirrorScene();

    // Rebuilding what changed.
    void Enqueue(Collider& collider);
    void Enqueue(Rigidbody& body);
    void Enqueue(Joint& joint);
    void ProcessQueue();
    void Bind(Collider& collider);
    void Detach(Collider& collider);
    void ReleaseShapeFromBody(Rigidbody& body, Collider& collider);
    bool RebuildShape(Collider& collider, Vector3 scale);
    void PlaceStatic(Collider& collider);
    void RemoveStatic(Collider& collider);
    void RebuildBody(Rigidbody& body);
    void MeasureParts(Rigidbody& body);
    btCollisionShape& AssembleShape(Rigidbody& body);
    void ApplyMotion(Rigidbody& body);
    void ApplyFilter(btCollisionObject& object, uint32_t group, uint32_t mask);
    void Refresh(btCollisionObject& object);
    // Frees the contacts of the object's pairs, leaving its proxy where it is.
    void DropPairs(btCollisionObject& object);
    // Leaves every pair, and filters the object out of new ones.
    void Unpair(btCollisionObject& object);
    static void BodyFilter(const Rigidbody& body, uint32_t& group, uint32_t& mask);
    static bool Moves(const Rigidbody& body);
    bool ManyKinematicArrivals() const;
    std::vector<btCollisionObject*> Movers() const;
    // A body's Bullet side, made with the component so that a template's spare brings it along.
    static void MakeBulletBody(Rigidbody& body);
    void ApplyBodyFilter(Rigidbody& body);
    void WarnIfConcave(Rigidbody& body);
    void RetireCompound(Rigidbody& body);
    void RefilterAll();
    void RebuildJoint(Joint& joint);
    void DropConstraint(Joint& joint);
    void DropJointsOf(const Rigidbody& body);

    // Mirroring poses.
    bool AncestryUnchanged(const Collider& collider) const;
    void SyncBodyPose(Rigidbody& body);
    void SyncColliderPose(Collider& collider);
    void ApplyMoveTargets();
    // Kinematic bodies wake when led and sleep through steps in which nothing led them, so
    // Bullet does not renew their boxes (and reshuffle its tree) every step.
    void WakeKinematic(Rigidbody& body);
    void RestIdleKinematicBodies();
    void WriteBackBodies();
    // Whether the body moved in the last step and nothing moved it since.
    static bool Drawable(const Rigidbody& body);
    void BreakJoints();
    void RefreshAabbs();

    template <typename T>
    static void List(std::vector<T*>& list, T& item);
    template <typename T>
    static void Unlist(std::vector<T*>& list, T& item);
    template <typename T>
    static void Enqueue(std::vector<T*>& queue, T& item);
    template <typename T>
    static void Dequeue(std::vector<T*>& queue, T& item);

    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<DynamicsWorld> dynamics_;
    std::unique_ptr<PhysicsQueries> queries_;
    std::unique_ptr<TriggerTracker> triggers_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Joint*> joints_;
    std::vector<Collider*> colliderQueue_, collidersInProcess_;
    std::vector<Rigidbody*> bodyQueue_, bodiesInProcess_;
    std::vector<Joint*> jointQueue_, jointsInProcess_;
    // Shapes replaced while Bullet may still point at them; freed once the queue is through.
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes_;

    // Every pose stamped up to this Transform::changeCount() is mirrored; whatever arrives
    // later is placed as it stands then.
    unsigned long long syncedChangeCount_;
    SyncStats syncStats_;
    std::vector<Collider*> movedColliders_;
    std::vector<Rigidbody*> presented_;
    unsigned matrixVersion_ = 0;
    bool aabbsStale_ = false;
    // Objects that entered the world since the broadphase tree was last tidied.
    int arrivals_ = 0;
};

} // namespace engine

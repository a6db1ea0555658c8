/*
 * Keeps a Bullet world in step with the scene's transforms, colliders, rigidbodies and joints, and
 * carries simulated poses back. Component notifications mostly just mark and queue work;
 * ProcessQueue turns it into Bullet objects, colliders before bodies before joints. A fixed step
 * mirrors moved transforms in, applies move targets, steps, writes poses back, then handles broken
 * joints and triggers. Change stamps on transforms tell scene edits apart from the world's own
 * writes. Rendering borrows the transforms for in-between poses, so Render and AfterRender must
 * come as a pair. Bullet holds raw pointers, so replaced shapes are parked in retiredShapes_ until
 * the queues are empty.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CollisionObjects.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/MassProperties.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Grippy enough that a box stays put on a gentle slope.
constexpr float kFriction = 0.6f;
// Bodies slower than this (m/s, rad/s) for two seconds fall asleep.
constexpr float kSleepSpeed = 0.1f;
// Inserting objects one by one leaves the broadphase tree lopsided; after this many arrivals
// every leaf is reinserted once (a full top-down rebuild costs thirty times more).
constexpr int kBroadphaseTidyAfter = 64;

// Kinematic arrivals are paired by box tests from this many in one pass, while at most so many
// bodies move.
constexpr std::ptrdiff_t kHeldPairsFrom = 16;
constexpr std::ptrdiff_t kHeldPairsMovers = 64;

// Pairs worth simulating: their solid layers collide, and at least one side moves.
class LayerPairFilter : public btOverlapFilterCallback {
public:
    // Both sides must accept each other, so a group of 0 on either side rejects the pair. That is
    // how triggers, and bodies made of nothing but triggers, stay out of the simulation.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
        if (!(b->m_collisionFilterGroup & a->m_collisionFilterMask)) return false;
        auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        // Two objects that the solver cannot push have nothing to resolve, so a kinematic part
        // resting in static ground costs no contact work.
        return !(first->isStaticOrKinematicObject() && second->isStaticOrKinematicObject());
    }
};

// Parts of compound bodies are filtered by their own layers, and trigger parts never push.
bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    // RebuildShape stores the collider as the user pointer. A shape without one, such as the
    // compound of a body, is let through so that its children can be judged in turn.
    auto* first = static_cast<const Collider*>(a->getUserPointer());
    auto* second = static_cast<const Collider*>(b->getUserPointer());
    if (!first || !second) return true;
    if (first->isTrigger() || second->isTrigger()) return false;
    return LayerCollisionMatrix::Collides(first->gameObject().layer(), second->gameObject().layer());
}

// Bullet keeps (1 - damping)^dt of the velocity each step; drag keeps 1 / (1 + drag dt).
float BulletDamping(float drag, float stepSeconds) {
    // Solves (1 - damping)^dt = 1 / (1 + drag dt) for the damping. With drag 1 and a step of 0.02
    // the step should keep 0.9804 of the speed; 0.9804^50 is about 0.37, so damping is about 0.63.
    // Zero or negative drag or step gives no damping, which also avoids dividing by zero.
    if (drag <= 0 || stepSeconds <= 0) return 0;
    return Mathf::Clamp01(1.0f - std::pow(1.0f / (1.0f + drag * stepSeconds), 1.0f / stepSeconds));
}

// Bullet places a body by its centre of mass, a transform by its own origin. An unrotated body at
// (0, 2, 0) with its centre at (0, 0.5, 0) goes to (0, 2.5, 0). The pose's scale is not applied,
// as centerOfMass is already measured in scaled lengths. WriteBackBodies does the reverse.
btTransform BodyTransform(const WorldPose& pose, Vector3 centerOfMass) {
    return ToBullet(pose.position + pose.rotation * centerOfMass, pose.rotation);
}

// Re-parenting with the world pose kept divides and multiplies the scale again, which can
// leave it an ulp off: not a change worth a new shape.
bool SameScale(Vector3 a, Vector3 b) {
    // The tolerance is relative to the larger value: 100 and 100.0005 count as the same, being
    // within 0.001. Against zero the allowance shrinks with the other value, so zero matches only
    // zero.
    auto same = [](float x, float y) { return std::abs(x - y) <= 1e-5f * std::max(std::abs(x), std::abs(y)); };
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

// Whether the transform or one above it changed after that Transform::changeCount().
bool MovedSince(const Transform& transform, unsigned long long count) {
    // A parent's change moves its children without stamping them, so the whole chain up to the
    // root has to be looked at.
    for (const Transform* at = &transform; at; at = at->parent())
        if (at->changeStamp() > count) return true;
    return false;
}

// The group bit for the layer: layer 3 gives 8. A trigger gets 0, which LayerPairFilter never
// pairs, while its object still sits in the broadphase.
uint32_t SolidLayerOf(const Collider& collider) {
    return collider.isTrigger() ? 0u : 1u << collider.gameObject().layer();
}

// Bullet multiplies motion by these factors per axis: 0 freezes the axis, 1 leaves it free.
btVector3 AxisFactors(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    return {HasFlag(constraints, x) ? 0.0f : 1.0f, HasFlag(constraints, y) ? 0.0f : 1.0f,
            HasFlag(constraints, z) ? 0.0f : 1.0f};
}

} // namespace

// The item remembers its index, which lets Unlist take it out without searching. An item can
// therefore be in just one such list at a time.
template <typename T>
void PhysicsWorld::List(std::vector<T*>& list, T& item) {
    item.slot_ = list.size();
    list.push_back(&item);
}

// The last item fills the gap, so the list's order is not kept. Removing slot 1 of [a, b, c] gives
// [a, c] and c's slot becomes 1. When the item is itself the last, it is written over itself and
// popped.
template <typename T>
void PhysicsWorld::Unlist(std::vector<T*>& list, T& item) {
    size_t slot = item.slot_;
    list[slot] = list.back();
    list[slot]->slot_ = slot;
    list.pop_back();
}

// The flag keeps an item from being queued twice, so several changes before the next pass cost one
// rebuild.
template <typename T>
void PhysicsWorld::Enqueue(std::vector<T*>& queue, T& item) {
    if (item.queued_) return;
    item.queued_ = true;
    queue.push_back(&item);
}

// Needed before a component goes away, or the queue would keep a pointer to it. The flag spares
// the linear search when the item is not waiting.
template <typename T>
void PhysicsWorld::Dequeue(std::vector<T*>& queue, T& item) {
    if (!item.queued_) return;
    item.queued_ = false;
    std::erase(queue, &item);
}

// The change count is taken at the start, so earlier transform edits are not seen as moves;
// components are placed from their current pose when they are added anyway. The Bullet parts are
// built in the order they refer to each other, and each keeps plain pointers to the ones before
// it.
PhysicsWorld::PhysicsWorld() : syncedChangeCount_(Transform::changeCount()) {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    pairFilter_ = std::make_unique<LayerPairFilter>();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                configuration_.get());
    dynamics_->setGravity(ToBullet(Physics::gravity()));
    // Only moving objects need their boxes renewed each step; the rest are renewed as they move.
    dynamics_->setForceUpdateAllAabbs(false);
    // Bullet keeps these two callbacks in globals: one for a compound against another shape, one
    // for two compounds. They are needed because a body has one broadphase filter for all its
    // parts, too coarse to judge a single part.
    gCompoundChildShapePairCallback = &ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
    queries_ = std::make_unique<PhysicsQueries>(*this);
    triggers_ = std::make_unique<TriggerTracker>();
    matrixVersion_ = LayerCollisionMatrix::version();
}

// Constraints go first because they refer to the bodies at both ends, then static objects, then
// bodies. The components own their Bullet objects and outlive the world here, so their pointers
// back to it are cleared.
PhysicsWorld::~PhysicsWorld() {
    // Components leave before systems go; anything left is taken out of Bullet first.
    for (Joint* joint : joints_) {
        DropConstraint(*joint);
        joint->world_ = nullptr;
    }
    for (Collider* collider : colliders_) {
        RemoveStatic(*collider);
        collider->world_ = nullptr;
        collider->body_ = nullptr;
    }
    for (Rigidbody* body : bodies_) {
        if (body->inWorld_) dynamics_->removeRigidBody(body->body_.get());
        body->inWorld_ = false;
        body->world_ = nullptr;
        body->colliders_.clear();
    }
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
}

// The search starts at the transform's own object, so a body beside the collider wins over one
// further up. Bodies not registered with a world are passed over, and null means that the collider
// stands as a static object.
Rigidbody* PhysicsWorld::NearestBody(const Transform& transform) {
    for (const Transform* at = &transform; at; at = at->parent())
        if (Rigidbody* body = at->gameObject().GetComponent<Rigidbody>(); body && body->world_) return body;
    return nullptr;
}

// ---- the step

void PhysicsWorld::FixedStep(float deltaTime) {
    // The scene is mirrored before the move targets are applied, because mirroring may rebuild or
    // re-place a body and would otherwise overwrite its target.
    MirrorScene();
    ApplyMoveTargets();
    // With zero substeps Bullet advances once by exactly deltaTime and keeps no leftover time of
    // its own; pacing is left to the caller.
    dynamics_->stepSimulation(deltaTime, 0);
    for (Rigidbody* body : bodies_) body->fresh_ = false;
    // Bullet renews the boxes at the start of a step, before bodies move, so they lag behind until
    // RefreshAabbs.
    aabbsStale_ = true;
    WriteBackBodies();
    RestIdleKinematicBodies();
    // Only the write-back moved anything since the scene was mirrored.
    syncedChangeCount_ = Transform::changeCount();
    BreakJoints();
    triggers_->Update(*this);
}

// A body that code has moved since the last write-back is drawn where it was put. Sleeping and
// kinematic bodies have no step to blend across and are drawn as they stand.
bool PhysicsWorld::Drawable(const Rigidbody& body) {
    return body.stepped_ && body.inWorld_ && !body.isKinematic_ && !MovedSince(body.transform(), body.syncedStamp_);
}

// Drawn a step behind, between the poses before and after the last step, so that a flight
// moves on by the same distance every frame whether that frame had a step or not.
void PhysicsWorld::Render() {
    // With a step of 0.02 and 0.005 elapsed since the last one, `along` is 0.25: a quarter of the
    // way from the previous pose to the latest. Clamping stops a late frame from drawing past the
    // latest pose, and a zero step draws that pose itself.
    const double step = Time::fixedDeltaTime();
    const double sinceStep = Time::timeAsDouble() - Time::fixedTimeAsDouble();
    const float along = step > 0 ? Mathf::Clamp01(static_cast<float>(sinceStep / step)) : 1.0f;
    for (Rigidbody* body : bodies_) {
        if (!Drawable(*body)) continue;
        Transform& transform = body->transform();
        // The simulated pose is saved before the blended one replaces it. The presented_ flag
        // makes SyncBodyPose and SyncColliderPose ignore the body meanwhile, so the drawn pose is
        // not taken for a move made by code.
        body->heldPose_ = transform.SavePose();
        body->presented_ = true;
        presented_.push_back(body);
        const WorldPose& from = body->steppedFrom_;
        const WorldPose& to = body->syncedPose_;
        transform.SetPositionAndRotation(Vector3::Lerp(from.position, to.position, along),
                                         Quaternion::Slerp(from.rotation, to.rotation, along));
    }
}

// Must run before the next step or the next Render: until then these transforms hold drawn poses,
// and a second Render would save those as the real ones.
void PhysicsWorld::AfterRender() {
    for (Rigidbody* body : presented_) {
        body->transform().RestorePose(body->heldPose_);
        body->presented_ = false;
    }
    presented_.clear();
}

// Brings the Bullet world up to the current transforms without stepping, boxes included, so that
// what reads it between steps finds objects where the scene has them.
void PhysicsWorld::SyncTransforms() {
    MirrorScene();
    RefreshAabbs();
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    dynamics_->setGravity(ToBullet(gravity));
    // Bullet's world call passes gravity on to active bodies but not to sleeping ones, which would
    // keep the old pull. Here they get the new value and are woken, as their rest may no longer
    // hold. Bodies outside the world receive it in ApplyMotion when they enter.
    for (Rigidbody* body : bodies_)
        if (body->inWorld_ && body->useGravity_ && !body->isKinematic_) {
            body->body_->setGravity(ToBullet(gravity));
            body->body_->activate(true);
        }
}

// Works in stages: refilter, place what is queued, rebind reparented colliders, then read moved
// poses. Bodies are read before colliders because SyncColliderPose measures a part against its
// body's syncedPose_.
void PhysicsWorld::MirrorScene() {
    if (matrixVersion_ != LayerCollisionMatrix::version()) RefilterAll();
    ProcessQueue();
    syncStats_ = {};
    unsigned long long since = syncedChangeCount_;
    // When no transform has changed since the last pass, the scan over colliders and bodies is
    // skipped.
    if (Transform::changeCount() == since) return;
    movedColliders_.clear();
    for (Collider* collider : colliders_) {
        if (!MovedSince(collider->transform(), since)) continue;
        movedColliders_.push_back(collider);
        // Reparenting stamps the reparented transform, so only moved colliders can need it.
        if (!AncestryUnchanged(*collider)) {
            collider->needsBinding_ = true;
            Enqueue(*collider);
        }
    }
    // Rebinding has to finish before poses are read, or a collider would be measured against the
    // body it has just left.
    ProcessQueue();
    for (Rigidbody* body : bodies_)
        if (MovedSince(body->transform(), since)) {
            SyncBodyPose(*body);
            ++syncStats_.posesRead;
        }
    for (Collider* collider : movedColliders_) SyncColliderPose(*collider);
    syncStats_.posesRead += static_cast<int>(movedColliders_.size());
    // Reading poses can queue rebuilds, for a changed scale or a shifted part; they are done now
    // so that the step sees the result.
    ProcessQueue();
    syncedChangeCount_ = Transform::changeCount();
}

// Done on demand, so that several calls between two steps pay for one renewal. Objects moved by
// code had their box renewed as they were placed.
void PhysicsWorld::RefreshAabbs() {
    if (!aabbsStale_) return;
    dynamics_->updateAabbs();
    aabbsStale_ = false;
}

void PhysicsWorld::ApplyMoveTargets() {
    for (Rigidbody* body : bodies_)
        if (body->hasMoveTarget_ && body->inWorld_) {
            // The world transform moves to the target while the interpolation transform stays
            // behind. Bullet derives a kinematic body's velocity from the gap between the two, and
            // that is what pushes the bodies it meets.
            WorldPose target{body->movePosition_, body->moveRotation_, body->syncedPose_.scale};
            body->body_->setWorldTransform(BodyTransform(target, body->centerOfMass_));
            WakeKinematic(*body);
        }
}

// Marks the body as led, so that RestIdleKinematicBodies leaves it awake through the coming step.
// The state is forced because Bullet's ordinary setter will not replace some states.
void PhysicsWorld::WakeKinematic(Rigidbody& body) {
    body.ledSinceStep_ = true;
    if (body.body_->getActivationState() != DISABLE_DEACTIVATION)
        body.body_->forceActivationState(DISABLE_DEACTIVATION);
}

// A body is put to sleep one step after it was last led. Led before step 1, it has its flag
// cleared after step 1; if nothing leads it before step 2, it is stopped and sleeps after step 2.
// The delay lets Bullet see one step without movement.
void PhysicsWorld::RestIdleKinematicBodies() {
    for (Rigidbody* body : bodies_) {
        if (!body->inWorld_ || !body->isKinematic_) continue;
        if (body->ledSinceStep_) {
            body->ledSinceStep_ = false;
        } else if (body->body_->getActivationState() != ISLAND_SLEEPING) {
            // The step just taken saw it stand still, so its led speed is already zero.
            body->body_->setLinearVelocity(btVector3(0, 0, 0));
            body->body_->setAngularVelocity(btVector3(0, 0, 0));
            body->body_->forceActivationState(ISLAND_SLEEPING);
        }
    }
}

// Transforms are written just for kinematic bodies that had a move target and for awake dynamic
// ones. A sleeping body's transform is left alone, so it gets no new change stamp. The stepped_
// flag is cleared first, which keeps the skipped bodies out of Render's blending.
void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody* body : bodies_) {
        body->stepped_ = false;
        if (!body->inWorld_) continue;
        if (body->isKinematic_) {
            if (!body->hasMoveTarget_) continue;
            body->hasMoveTarget_ = false;
        } else if (!body->body_->isActive()) {
            continue;
        } else {
            // Must be taken before syncedPose_ is overwritten below: it is the starting end of the
            // blend in Render.
            body->steppedFrom_ = body->syncedPose_;
            body->stepped_ = true;
        }
        const btTransform& pose = body->body_->getWorldTransform();
        Quaternion rotation = FromBullet(pose.getRotation());
        // Undoes BodyTransform: the centre of mass, turned into world space, is subtracted to get
        // back to the transform's origin.
        body->transform().SetPositionAndRotation(FromBullet(pose.getOrigin()) - rotation * body->centerOfMass_,
                                                 rotation);
        // Read back from the transform, as passing through a parent's space can round the values.
        // Comparing against what the transform really returns keeps that rounding from looking
        // like a move, and the stamp taken after the write covers the write itself.
        body->syncedPose_ = WorldPose::Of(body->transform());
        body->syncedStamp_ = Transform::changeCount();
    }
}

// Bullet disables a constraint whose impulse exceeded its threshold, and that is the sign looked
// for here. Setting broken_ stops RebuildJoint from making the constraint again while the
// component still exists.
void PhysicsWorld::BreakJoints() {
    for (Joint* joint : joints_)
        if (joint->constraint_ && !joint->constraint_->isEnabled()) {
            DropConstraint(*joint);
            joint->broken_ = true;
            joint->gameObject().scene().Destroy(*joint);
        }
}

// ---- component notifications

void PhysicsWorld::Add(Collider& collider) {
    // No Bullet object exists yet. ProcessQueue decides whether the collider joins a body or
    // stands as a static object.
    collider.world_ = this;
    List(colliders_, collider);
    collider.needsBinding_ = true;
    Enqueue(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Remembered first because Detach clears body_, while the trigger exits need to know which
    // body the collider belonged to.
    Rigidbody* formerBody = collider.body_;
    Detach(collider);
    Dequeue(colliderQueue_, collider);
    Unlist(colliders_, collider);
    collider.world_ = nullptr;
    collider.needsBinding_ = false;
    collider.ancestry_.clear();
    // Last, as the exits run game code that may query this world.
    triggers_->Leave(collider, formerBody);
}

// RebuildShape makes a new shape when shapeDirty_ is set or the scale differs; otherwise queuing
// just places the collider again.
void PhysicsWorld::ShapeChanged(Collider& collider) { Enqueue(collider); }

// A static collider has a filter of its own, while one in a body shares the union built by
// BodyFilter. A collider that has neither yet gets its filter when it is placed.
void PhysicsWorld::LayerChanged(Collider& collider) {
    if (collider.staticObject_) {
        ApplyFilter(*collider.staticObject_, SolidLayerOf(collider),
                    LayerCollisionMatrix::MaskOf(collider.gameObject().layer()));
    } else if (collider.body_) {
        ApplyBodyFilter(*collider.body_);
    }
}

void PhysicsWorld::TriggerChanged(Collider& collider) {
    // A trigger weighs nothing and pushes nothing: mass and filters change.
    if (collider.body_) Enqueue(*collider.body_);
    else LayerChanged(collider);
}

// The body starts with an empty compound, since Bullet needs some shape before any collider is
// bound. It has no motion state: SyncBodyPose and WriteBackBodies move poses in and out instead.
void PhysicsWorld::MakeBulletBody(Rigidbody& body) {
    body.compound_ = std::make_unique<btCompoundShape>(false, 0);
    btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, body.compound_.get(),
                                                  ToBullet(body.unitInertia_ * body.mass_));
    info.m_friction = kFriction;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpeed;
    body.body_ = std::make_unique<btRigidBody>(info);
    TagObject(*body.body_, body);
}

void PhysicsWorld::Add(Rigidbody& body) {
    // A body comes back at rest.
    body.body_->setLinearVelocity(btVector3(0, 0, 0));
    body.body_->setAngularVelocity(btVector3(0, 0, 0));
    body.body_->clearForces();
    body.world_ = this;
    // Until its first step the body has no previous place, so being put in position must not count
    // as travel.
    body.fresh_ = true;
    body.hasMoveTarget_ = false;
    List(bodies_, body);
    // Colliders beneath may now have this body as their nearest one. Those under another body
    // nearer to them keep it, because Bind searches upwards again.
    for (Collider* collider : body.gameObject().GetComponentsInChildren<Collider>(false))
        if (collider->world_ == this) {
            collider->needsBinding_ = true;
            Enqueue(*collider);
        }
    Enqueue(body);
}

// Joints are dropped before the Bullet body is removed, as their constraints refer to it. The
// colliders are queued for binding, and will join a body further up or become static once this one
// no longer counts in NearestBody.
void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.presented_) {
        // Removed while drawn: the simulated pose is put back, and the body leaves the list so
        // that AfterRender does not touch it.
        body.transform().RestorePose(body.heldPose_);
        body.presented_ = false;
        std::erase(presented_, &body);
    }
    DropJointsOf(body);
    if (body.inWorld_) dynamics_->removeRigidBody(body.body_.get());
    body.inWorld_ = false;
    for (Collider* collider : body.colliders_) {
        collider->body_ = nullptr;
        collider->inBody_ = false;
        collider->childIndex_ = -1;
        collider->needsBinding_ = true;
        Enqueue(*collider);
    }
    body.colliders_.clear();
    Dequeue(bodyQueue_, body);
    Unlist(bodies_, body);
    body.world_ = nullptr;
}

void PhysicsWorld::MotionChanged(Rigidbody& body) {
    // A queued body gets its motion when it is rebuilt.
    if (body.inWorld_ && !body.queued_) ApplyMotion(body);
}

// Brings one body up to date without scanning the scene. The queue goes first because SyncBodyPose
// does nothing for a body that is not in the world yet.
void PhysicsWorld::PrepareBody(Rigidbody& body) {
    ProcessQueue();
    SyncBodyPose(body);
}

void PhysicsWorld::Add(Joint& joint) {
    joint.world_ = this;
    List(joints_, joint);
    Enqueue(joint);
}

void PhysicsWorld::Remove(Joint& joint) {
    // The constraint is taken out of Bullet while the joint that owns it is still intact.
    DropConstraint(joint);
    Dequeue(jointQueue_, joint);
    Unlist(joints_, joint);
    joint.world_ = nullptr;
}

void PhysicsWorld::JointChanged(Joint& joint) { Enqueue(joint); }

// ---- rebuilding

void PhysicsWorld::Enqueue(Collider& collider) { Enqueue(colliderQueue_, collider); }
void PhysicsWorld::Enqueue(Rigidbody& body) { Enqueue(bodyQueue_, body); }
void PhysicsWorld::Enqueue(Joint& joint) { Enqueue(jointQueue_, joint); }

// Colliders find their place first, then bodies gather their parts, then joints tie bodies.
void PhysicsWorld::ProcessQueue() {
    // One pass can create more work: a collider leaving a body queues that body, and a rebuilt
    // body queues its joints. The loop runs until all three queues are empty. Swapping into a
    // second list lets that work be queued while the current one is being walked.
    while (!colliderQueue_.empty() || !bodyQueue_.empty() || !jointQueue_.empty()) {
        collidersInProcess_.swap(colliderQueue_);
        for (Collider* collider : collidersInProcess_) {
            // Cleared before the work, so that a change made during it can queue the item again.
            collider->queued_ = false;
            if (collider->needsBinding_) Bind(*collider);
            // A collider in a body is not placed alone; rebuilding the body measures and adds all
            // its parts together.
            if (collider->body_) Enqueue(*collider->body_);
            else PlaceStatic(*collider);
        }
        collidersInProcess_.clear();
        bodiesInProcess_.swap(bodyQueue_);
        const bool holdPairs = ManyKinematicArrivals();
        // Holding brackets the rebuilds: it begins before the first body is added and ends after
        // the last, when the held bodies are paired against the movers.
        if (holdPairs) dynamics_->HoldKinematicPairs();
        for (Rigidbody* body : bodiesInProcess_) {
            body->queued_ = false;
            RebuildBody(*body);
        }
        if (holdPairs) dynamics_->PairHeldWith(Movers());
        bodiesInProcess_.clear();
        jointsInProcess_.swap(jointQueue_);
        for (Joint* joint : jointsInProcess_) {
            joint->queued_ = false;
            RebuildJoint(*joint);
        }
        jointsInProcess_.clear();
    }
    // Released after the last rebuild, when the objects that used the old shapes have been given
    // their new ones. Freeing them earlier would leave Bullet with pointers to destroyed shapes.
    retiredShapes_.clear();
    if (arrivals_ >= kBroadphaseTidyAfter) {
        for (btDbvt& tree : broadphase_->m_sets) tree.optimizeIncremental(tree.m_leaves);
        arrivals_ = 0;
    }
}

bool PhysicsWorld::Moves(const Rigidbody& body) { return body.inWorld_ && !body.isKinematic_; }

// A shell of parts arriving at once, among few bodies that move: see HoldKinematicPairs.
bool PhysicsWorld::ManyKinematicArrivals() const {
    const auto kinematic = std::count_if(bodiesInProcess_.begin(), bodiesInProcess_.end(),
                                         [](const Rigidbody* body) { return body->isKinematic_; });
    if (kinematic < kHeldPairsFrom) return false;
    return std::count_if(bodies_.begin(), bodies_.end(), [](const Rigidbody* body) { return Moves(*body); }) <=
           kHeldPairsMovers;
}

// Taken after the pass, so that bodies it brought in or set moving are among them.
std::vector<btCollisionObject*> PhysicsWorld::Movers() const {
    std::vector<btCollisionObject*> movers;
    for (Rigidbody* body : bodies_)
        if (Moves(*body)) movers.push_back(body->body_.get());
    return movers;
}

void PhysicsWorld::Bind(Collider& collider) {
    collider.needsBinding_ = false;
    // The chain from the collider up to the root is recorded, and AncestryUnchanged later compares
    // it with the live one to notice reparenting.
    collider.ancestry_.clear();
    for (const Transform* at = &collider.transform(); at; at = at->parent()) collider.ancestry_.push_back(at);
    Rigidbody* body = NearestBody(collider.transform());
    if (body == collider.body_) return;
    // Runs while body_ still names the former body, which must let go of the shape and be rebuilt
    // without this part.
    Detach(collider);
    collider.body_ = body;
    if (body) body->colliders_.push_back(&collider);
}

// Leaves the collider in neither role, static or part of a body. The former body is queued because
// its mass, shape and filter were worked out with this part in them.
void PhysicsWorld::Detach(Collider& collider) {
    RemoveStatic(collider);
    Rigidbody* body = collider.body_;
    if (!body) return;
    if (collider.inBody_) ReleaseShapeFromBody(*body, collider);
    std::erase(body->colliders_, &collider);
    collider.body_ = nullptr;
    collider.inBody_ = false;
    collider.childIndex_ = -1;
    Enqueue(*body);
}

// Bullet must stop pointing at the shape now: the collider may be destroyed before the body is
// rebuilt.
void PhysicsWorld::ReleaseShapeFromBody(Rigidbody& body, Collider& collider) {
    btRigidBody& rigid = *body.body_;
    // The body uses the shape directly, so it falls back on its compound. Retiring a filled
    // compound first makes sure that the fallback is empty.
    if (rigid.getCollisionShape() == collider.shape_.get()) {
        RetireCompound(body);
        rigid.setCollisionShape(body.compound_.get());
    } else if (rigid.getCollisionShape() == body.compound_.get()) {
        // Bullet fills the gap with the last child, so another part's childIndex_ may no longer
        // match. The rebuild that Detach queues hands out new indices.
        body.compound_->removeChildShape(collider.shape_.get());
    }
    // The contacts found so far may hold the shape; the rebuild queued with this renews the
    // proxy itself.
    if (body.inWorld_) DropPairs(rigid);
}

// Returns whether the shape was built anew, which tells PlaceStatic to renew the pairs. BuildShape
// may yield nothing; the scale is recorded and the dirty flag cleared all the same, so it is not
// tried again until something changes.
bool PhysicsWorld::RebuildShape(Collider& collider, Vector3 scale) {
    if (!collider.shapeDirty_ && SameScale(scale, collider.shapeScale_)) return false;
    // Bullet objects may still point at the old shape, so it is parked until ProcessQueue has
    // finished.
    if (collider.shape_) retiredShapes_.push_back(std::move(collider.shape_));
    collider.shape_ = collider.BuildShape(scale);
    if (collider.shape_) collider.shape_->setUserPointer(&collider);
    collider.shapeScale_ = scale;
    collider.shapeDirty_ = false;
    return true;
}

void PhysicsWorld::PlaceStatic(Collider& collider) {
    WorldPose pose = WorldPose::Of(collider.transform());
    bool rebuilt = RebuildShape(collider, pose.scale);
    collider.syncedPose_ = pose;
    // Without a shape there is nothing to place; an object left from an earlier shape is taken
    // out.
    if (!collider.shape_) {
        RemoveStatic(collider);
        return;
    }
    WorldPose frame = collider.ShapeFrame(pose);
    uint32_t group = SolidLayerOf(collider);
    uint32_t mask = LayerCollisionMatrix::MaskOf(collider.gameObject().layer());
    if (!collider.staticObject_) {
        auto object = std::make_unique<btCollisionObject>();
        TagObject(*object, collider);
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->setCollisionShape(collider.shape_.get());
        object->setWorldTransform(ToBullet(frame.position, frame.rotation));
        object->setFriction(kFriction);
        // Static objects never need their boxes renewed by the step.
        object->setActivationState(ISLAND_SLEEPING);
        dynamics_->addCollisionObject(object.get(), static_cast<int>(group), static_cast<int>(mask));
        ++arrivals_;
        collider.staticObject_ = std::move(object);
        return;
    }
    btCollisionObject& object = *collider.staticObject_;
    object.setWorldTransform(ToBullet(frame.position, frame.rotation));
    // Existing pairs hold collision algorithms made for the old shape, so a new shape needs a new
    // proxy. A mere move needs just its box renewed.
    if (rebuilt) {
        object.setCollisionShape(collider.shape_.get());
        Refresh(object);
    } else {
        dynamics_->updateSingleAabb(&object);
    }
    ApplyFilter(object, group, mask);
}

void PhysicsWorld::RemoveStatic(Collider& collider) {
    if (!collider.staticObject_) return;
    dynamics_->removeCollisionObject(collider.staticObject_.get());
    collider.staticObject_.reset();
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    // The body may have left this world since it was queued.
    if (body.world_ != this) return;
    // Measuring comes before assembling, because the parts are laid out around the centre of mass
    // found here.
    MeasureParts(body);
    btRigidBody& rigid = *body.body_;
    rigid.setCollisionShape(&AssembleShape(body));
    btTransform pose = BodyTransform(body.syncedPose_, body.centerOfMass_);
    rigid.setWorldTransform(pose);
    if (body.fresh_ || !body.isKinematic_) rigid.setInterpolationWorldTransform(pose);
    ApplyMotion(body);
    // Joint frames are relative to the centre of mass, which may have shifted, so joints built on
    // this body are made again. Joints without a constraint are retried too, as they may have been
    // waiting for this body.
    for (Joint* joint : joints_)
        if (!joint->constraint_ || joint->ownAtBuild_ == &body || joint->connectedAtBuild_ == &body)
            Enqueue(*joint);
}

// Finds where each part sits relative to the body, then the mass distribution of the solid ones.
// The poses read are recorded as synced, so the mirroring that follows does not see them as moves.
void PhysicsWorld::MeasureParts(Rigidbody& body) {
    WorldPose bodyPose = WorldPose::Of(body.transform());
    body.syncedPose_ = bodyPose;
    body.syncedStamp_ = Transform::changeCount();
    Quaternion toBody = Quaternion::Inverse(bodyPose.rotation);
    std::vector<MassPart> solids;
    for (Collider* collider : body.colliders_) {
        bool own = &collider->gameObject() == &body.gameObject();
        WorldPose pose = own ? bodyPose : WorldPose::Of(collider->transform());
        collider->syncedPose_ = pose;
        RebuildShape(*collider, pose.scale);
        if (!collider->shape_) continue;
        WorldPose frame = collider->ShapeFrame(pose);
        // The offset is in the body's rotated space but in world lengths, since scale is already
        // built into the shapes. For an unrotated body at (1, 0, 0), a part at (1, 2, 0) has the
        // offset (0, 2, 0).
        collider->partOffset_ = toBody * (frame.position - bodyPose.position);
        collider->partRotation_ = toBody * frame.rotation;
        if (!collider->isTrigger_)
            solids.push_back({collider->shape_.get(), collider->partOffset_, collider->partRotation_,
                              !collider->concave()});
    }
    // With no result, the body keeps the centre of mass and inertia it had. The inertia is per
    // unit of mass and is multiplied by mass_ where it is handed to Bullet.
    if (auto mass = MassProperties::Of(solids)) {
        body.centerOfMass_ = mass->centerOfMass;
        body.unitInertia_ = mass->unitInertia;
    }
}

// One part sitting on the centre of mass is used as it is; anything else goes in a compound.
btCollisionShape& PhysicsWorld::AssembleShape(Rigidbody& body) {
    Collider* single = nullptr;
    int parts = 0;
    for (Collider* collider : body.colliders_) {
        collider->inBody_ = collider->shape_ != nullptr;
        collider->childIndex_ = -1;
        if (collider->inBody_) {
            single = collider;
            ++parts;
        }
    }
    RetireCompound(body);
    // A bare shape cannot carry an offset or a rotation, so both must vanish. The limit is on the
    // squared length: 1e-12 allows an offset below 1e-6.
    if (parts == 1 && (single->partOffset_ - body.centerOfMass_).sqrMagnitude() < 1e-12f &&
        single->partRotation_ == Quaternion::identity()) {
        single->bodyOffset_ = Vector3::zero();
        single->bodyRotation_ = Quaternion::identity();
        return *single->shape_;
    }
    for (Collider* collider : body.colliders_) {
        if (!collider->inBody_) continue;
        collider->bodyOffset_ = collider->partOffset_ - body.centerOfMass_;
        collider->bodyRotation_ = collider->partRotation_;
        // Bullet appends children, so the count before adding is the index of the new part. A part
        // used without a compound keeps -1, which SyncColliderPose checks.
        collider->childIndex_ = body.compound_->getNumChildShapes();
        body.compound_->addChildShape(ToBullet(collider->bodyOffset_, collider->bodyRotation_),
                                      collider->shape_.get());
    }
    return *body.compound_;
}

// The old compound may still be the body's shape until the body is refreshed. An empty one has
// nothing to go stale and serves again: a body of one part never fills it.
void PhysicsWorld::RetireCompound(Rigidbody& body) {
    if (body.compound_->getNumChildShapes() == 0) return;
    retiredShapes_.push_back(std::move(body.compound_));
    body.compound_ = std::make_unique<btCompoundShape>(false, 0);
}

// Applies everything that depends on how the body moves: mass, flags, speed, gravity, drag,
// constraints and filter. It is run after a rebuild and also alone, when MotionChanged finds no
// rebuild waiting.
void PhysicsWorld::ApplyMotion(Rigidbody& body) {
    btRigidBody& rigid = *body.body_;
    // Re-adding pairs the body afresh, which one without a single shape does not need: it
    // changes in place, as a shell part whose collider went off when it broke loose. Its box is
    // renewed by the next step; till then a stale one leads queries to no shape.
    const bool inPlace = body.inWorld_ && std::none_of(body.colliders_.begin(), body.colliders_.end(),
                                                      [](const Collider* collider) { return collider->inBody_; });
    if (inPlace) Unpair(rigid);
    else if (body.inWorld_) dynamics_->removeRigidBody(&rigid);
    if (body.isKinematic_) {
        // A mass of 0 makes Bullet mark the body as static, so the flags are changed after this
        // call, not before.
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.setCollisionFlags((rigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        // Both poses are made equal, so the next step does not read the placement as travel and
        // give the body a speed.
        rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
        WakeKinematic(body);
    } else {
        if (rigid.isKinematicObject()) {
            // Released bodies start from rest, not from the speed they were led at.
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
            rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        rigid.setMassProps(body.mass_, ToBullet(body.unitInertia_ * body.mass_));
        // The state left by WakeKinematic would keep a dynamic body from ever sleeping, and
        // activate() does not replace it.
        if (rigid.getActivationState() == DISABLE_DEACTIVATION) rigid.forceActivationState(ACTIVE_TAG);
        rigid.activate(true);
        WarnIfConcave(body);
    }
    rigid.updateInertiaTensor();
    // Bullet stores gravity as a force worked out from the mass, so this must follow setMassProps.
    // The flag is needed as well, because adding a body to the world would otherwise give it the
    // world's gravity.
    if (body.useGravity_) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(dynamics_->getGravity());
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    float step = Time::fixedDeltaTime();
    rigid.setDamping(BulletDamping(body.drag_, step), BulletDamping(body.angularDrag_, step));
    using C = RigidbodyConstraints;
    rigid.setLinearFactor(AxisFactors(body.constraints_, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    rigid.setAngularFactor(AxisFactors(body.constraints_, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    // A body changed in place keeps the zero filter set by Unpair. Once it has a shape again, its
    // rebuild takes the other path and adds it with a proper filter.
    if (inPlace) return;
    uint32_t group, mask;
    BodyFilter(body, group, mask);
    dynamics_->addRigidBody(&rigid, static_cast<int>(group), static_cast<int>(mask));
    // A body taken out and put back above still has inWorld_ set, so it does not count towards the
    // broadphase tidying.
    if (!body.inWorld_) ++arrivals_;
    body.inWorld_ = true;
}

void PhysicsWorld::WarnIfConcave(Rigidbody& body) {
    // Warns once per body, as this runs with every motion change.
    if (body.warnedConcave_) return;
    for (Collider* collider : body.colliders_)
        if (collider->inBody_ && collider->concave()) {
            Log::Warning("A non-convex MeshCollider on '" + collider->name() +
                         "' is not supported on a non-kinematic Rigidbody; it only meets convex shapes");
            body.warnedConcave_ = true;
            return;
        }
}

void PhysicsWorld::ApplyFilter(btCollisionObject& object, uint32_t group, uint32_t mask) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    // Without a proxy the object is not in the broadphase and has no filter to change.
    if (!proxy) return;
    if (proxy->m_collisionFilterGroup == static_cast<int>(group) &&
        proxy->m_collisionFilterMask == static_cast<int>(mask))
        return;
    proxy->m_collisionFilterGroup = static_cast<int>(group);
    proxy->m_collisionFilterMask = static_cast<int>(mask);
    // Bullet consults the filter when a pair is formed, so pairs made under the old one would
    // linger without a new proxy.
    Refresh(object);
}

// The union over the solid parts: layers 2 and 5 give 4 | 32 = 36. This lets through more than
// some parts want, and ChildShapesCollide then sorts them out one by one. With no solid parts both
// values stay 0 and the body pairs with nothing.
void PhysicsWorld::BodyFilter(const Rigidbody& body, uint32_t& group, uint32_t& mask) {
    group = mask = 0;
    for (const Collider* collider : body.colliders_)
        if (collider->placed() && !collider->isTrigger_) {
            group |= SolidLayerOf(*collider);
            mask |= LayerCollisionMatrix::MaskOf(collider->gameObject().layer());
        }
}

// A new proxy: the object is paired afresh under its current shape and filter.
void PhysicsWorld::Refresh(btCollisionObject& object) { dynamics_->refreshBroadphaseProxy(&object); }

// Clearing the filter first keeps new pairs from forming once the existing ones are removed. The
// proxy itself stays in the broadphase.
void PhysicsWorld::Unpair(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    proxy->m_collisionFilterGroup = proxy->m_collisionFilterMask = 0;
    broadphase_->getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, dispatcher_.get());
}

// Unlike Unpair, this keeps the pairs and discards the collision algorithms cached in them, with
// the contacts that may refer to a shape.
void PhysicsWorld::DropPairs(btCollisionObject& object) {
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
}

void PhysicsWorld::ApplyBodyFilter(Rigidbody& body) {
    if (!body.inWorld_) return;
    uint32_t group, mask;
    BodyFilter(body, group, mask);
    ApplyFilter(*body.body_, group, mask);
}

void PhysicsWorld::RefilterAll() {
    matrixVersion_ = LayerCollisionMatrix::version();
    // Colliders in bodies are skipped here, or a body of many parts would be refiltered once for
    // each of them; the next loop does each body once.
    for (Collider* collider : colliders_)
        if (collider->staticObject_) LayerChanged(*collider);
    for (Rigidbody* body : bodies_) ApplyBodyFilter(*body);
}

void PhysicsWorld::RebuildJoint(Joint& joint) {
    DropConstraint(joint);
    if (joint.broken_ || joint.world_ != this) return;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    Rigidbody* other = joint.connectedBody_.get();
    // The joint stays without a constraint, which is what makes RebuildBody queue it again when a
    // body arrives. The connected body is treated the same way below.
    if (!own || own->world_ != this || !own->inWorld_) return;
    if (other == own) {
        Log::Error("Joint on '" + joint.name() + "' is connected to its own body");
        return;
    }
    if (other && (other->world_ != this || !other->inWorld_)) return;
    WorldPose ownPose = WorldPose::Of(own->transform());
    WorldPose otherPose = other ? WorldPose::Of(other->transform()) : WorldPose{};
    // Done once, so that a later rebuild keeps the rest pose of the joint and does not take a bent
    // or stretched moment as the new one. With both poses unrotated and unscaled, own at (0, 5,
    // 0), other at the origin and anchor (0, 1, 0), the connected anchor is (0, 6, 0).
    if (!joint.configured_) {
        Vector3 anchorInWorld = ownPose.TransformPoint(joint.anchor_);
        if (joint.autoConfigure_) joint.connectedAnchor_ = otherPose.InverseTransformPoint(anchorInWorld);
        joint.connectedRotation_ = Quaternion::Inverse(otherPose.rotation) * ownPose.rotation;
        joint.configured_ = true;
    }
    // Anchors are in the transform's unscaled space, Bullet frames in scaled lengths from the
    // centre of mass. With scale 2, an anchor at height 0.5 and a centre at 0.25, the frame sits
    // at 0.75.
    btTransform ownFrame = ToBullet(Vector3::Scale(ownPose.scale, joint.anchor_) - own->centerOfMass_,
                                    Quaternion::identity());
    Vector3 otherCenter = other ? other->centerOfMass_ : Vector3::zero();
    btTransform otherFrame =
        ToBullet(Vector3::Scale(otherPose.scale, joint.connectedAnchor_) - otherCenter, joint.connectedRotation_);
    btRigidBody& otherRigid = other ? *other->body_ : btTypedConstraint::getFixedBody();
    joint.constraint_ = joint.CreateConstraint(*own->body_, otherRigid, ownFrame, otherFrame);
    // Bullet compares an impulse, which is force times the step: a break force of 500 with a step
    // of 0.02 gives 10. An infinite force sets no threshold.
    if (std::isfinite(joint.breakForce_))
        joint.constraint_->setBreakingImpulseThreshold(joint.breakForce_ * Time::fixedDeltaTime());
    // The flag turns off collisions between the two joined bodies.
    dynamics_->addConstraint(joint.constraint_.get(), true);
    // Records which bodies the constraint really refers to, since connectedBody_ can change before
    // the joint is rebuilt.
    joint.ownAtBuild_ = own;
    joint.connectedAtBuild_ = other;
    // Sleeping bodies would not respond to the new constraint.
    own->body_->activate(true);
    if (other) other->body_->activate(true);
}

void PhysicsWorld::DropConstraint(Joint& joint) {
    if (!joint.constraint_) return;
    dynamics_->removeConstraint(joint.constraint_.get());
    joint.constraint_.reset();
    joint.ownAtBuild_ = joint.connectedAtBuild_ = nullptr;
}

void PhysicsWorld::DropJointsOf(const Rigidbody& body) {
    for (Joint* joint : joints_)
        if (joint->constraint_ && (joint->ownAtBuild_ == &body || joint->connectedAtBuild_ == &body)) {
            DropConstraint(*joint);
            // Queued so that the joint is looked at again; if a body is missing, it waits without
            // a constraint.
            Enqueue(*joint);
        }
}

// ---- mirroring poses

bool PhysicsWorld::AncestryUnchanged(const Collider& collider) const {
    const Transform* at = &collider.transform();
    for (const Transform* recorded : collider.ancestry_) {
        if (at != recorded) return false;
        at = at->parent();
    }
    // The live chain must end where the recorded one does, so a new parent above the old root is
    // noticed. An empty record means that the collider was never bound, and counts as changed.
    return at == nullptr && !collider.ancestry_.empty();
}

void PhysicsWorld::SyncBodyPose(Rigidbody& body) {
    // A body drawn between steps is still where the simulation has it.
    if (!body.inWorld_ || body.presented_ || !MovedSince(body.transform(), body.syncedStamp_)) return;
    WorldPose pose = WorldPose::Of(body.transform());
    // Stamped even when the pose turns out the same, so that one change is not examined again.
    body.syncedStamp_ = Transform::changeCount();
    if (!SameScale(pose.scale, body.syncedPose_.scale)) {
        // A new scale changes shapes, offsets and mass together, so a plain move is not enough.
        RebuildBody(body);
        return;
    }
    // The scale the parts were built at stays the one compared against, so no drift adds up.
    pose.scale = body.syncedPose_.scale;
    if (pose.SameAs(body.syncedPose_)) return;
    body.syncedPose_ = pose;
    // Put somewhere by code: drawn there, not on the way from where the last step began.
    body.stepped_ = false;
    btRigidBody& rigid = *body.body_;
    btTransform placed = BodyTransform(pose, body.centerOfMass_);
    rigid.setWorldTransform(placed);
    // A kinematic body led by its transform moves from where it was, pushing what it meets.
    if (!body.isKinematic_ || body.fresh_) rigid.setInterpolationWorldTransform(placed);
    if (body.isKinematic_) WakeKinematic(body);
    else rigid.activate(true);
    // A sleeping kinematic or freshly placed body would otherwise keep its old box until the next
    // renewal.
    dynamics_->updateSingleAabb(&rigid);
}

void PhysicsWorld::SyncColliderPose(Collider& collider) {
    if (collider.staticObject_) {
        WorldPose pose = WorldPose::Of(collider.transform());
        if (pose.SameAs(collider.syncedPose_)) return;
        if (!SameScale(pose.scale, collider.shapeScale_)) {
            // The synced pose is left as it was; PlaceStatic records the new one when it builds
            // the shape.
            Enqueue(collider);
            return;
        }
        collider.syncedPose_ = pose;
        WorldPose frame = collider.ShapeFrame(pose);
        collider.staticObject_->setWorldTransform(ToBullet(frame.position, frame.rotation));
        dynamics_->updateSingleAabb(collider.staticObject_.get());
        return;
    }
    Rigidbody* body = collider.body_;
    // A collider on the body's own object moves with it, so its offset stays the same. While the
    // body is being drawn between steps, its children's poses are not the simulated ones either.
    if (!body || !collider.inBody_ || body->presented_ || &collider.gameObject() == &body->gameObject()) return;
    WorldPose pose = WorldPose::Of(collider.transform());
    if (pose.SameAs(collider.syncedPose_)) return;
    collider.syncedPose_ = pose;
    if (!SameScale(pose.scale, collider.shapeScale_)) {
        Enqueue(*body);
        return;
    }
    WorldPose frame = collider.ShapeFrame(pose);
    // Measured against the synced pose of the body, already renewed by SyncBodyPose. A part that
    // was merely carried along comes out with the offset it had, and nothing more is done.
    Quaternion toBody = Quaternion::Inverse(body->syncedPose_.rotation);
    Vector3 offset = toBody * (frame.position - body->syncedPose_.position);
    Quaternion rotation = toBody * frame.rotation;
    if (offset == collider.partOffset_ && rotation == collider.partRotation_) return;
    collider.partOffset_ = offset;
    collider.partRotation_ = rotation;
    // A kinematic body has no mass to redistribute: its part just moves.
    if (body->isKinematic_ && collider.childIndex_ >= 0) {
        collider.bodyOffset_ = offset - body->centerOfMass_;
        collider.bodyRotation_ = rotation;
        body->compound_->updateChildTransform(collider.childIndex_,
                                              ToBullet(collider.bodyOffset_, collider.bodyRotation_), true);
        dynamics_->updateSingleAabb(body->body_.get());
        WakeKinematic(*body);
    } else {
        // Moving a part of a dynamic body shifts its centre of mass and inertia, which takes a
        // full rebuild.
        Enqueue(*body);
    }
}

} // namespace engine

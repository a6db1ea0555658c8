#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WorldPose.h"
#include "engine/math/Bounds.h"

class btCollisionObject;
class btCollisionShape;
class btTransform;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A shape in the physics world. It is part of the nearest active Rigidbody on its object or
// above it, and static otherwise. Shapes take the object's world scale (without skew).
class Collider : public Component {
public:
    ~Collider() override;

    // Triggers report overlaps and never push.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Rigidbody* attachedRigidbody() const;
    // The world box around the shape; empty at the object's position while the collider is
    // not in the world.
    Bounds bounds() const;
    // Enabled, active and with a usable shape, once pending changes are mirrored.
    bool inWorld() const;

protected:
    Collider();

    // The shape at `scale`, around the collider's own frame (its centre); null when the
    // collider has nothing to collide with.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) = 0;
    // Offset of that frame from the object's origin, in the object's local space.
    virtual Vector3 shapeCenter() const { return Vector3::zero(); }
    // Triangle meshes have no volume, so a moving body cannot be simulated with them.
    virtual bool concave() const { return false; }
    // Subclasses call this when a dimension changes.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsQueries;
    friend class TriggerTracker;
    template <typename Visit>
    friend void ForEachPlacedCollider(const btCollisionObject& object, Visit&& visit);

    // In the world as mirrored so far.
    bool placed() const { return world_ && shape_ && (staticObject_ || (body_ && inBody_)); }
    btCollisionObject* collisionObject() const;
    btTransform worldTransform() const;
    WorldPose ShapeFrame(const WorldPose& objectPose) const;

    bool isTrigger_ = false;

    // Mirror state, kept by the world.
    PhysicsWorld* world_ = nullptr;
    size_t slot_ = 0;
    bool queued_ = false;
    bool needsBinding_ = false;
    bool shapeDirty_ = true;
    std::unique_ptr<btCollisionShape> shape_;
    Vector3 shapeScale_;
    Rigidbody* body_ = nullptr;
    bool inBody_ = false;       // part of body_'s Bullet shape
    int childIndex_ = -1;       // in the body's compound shape
    Vector3 partOffset_;        // shape frame relative to the body's object, in world units
    Quaternion partRotation_;
    Vector3 bodyOffset_;        // shape frame in the body's centre-of-mass frame
    Quaternion bodyRotation_;
    std::unique_ptr<btCollisionObject> staticObject_;
    WorldPose syncedPose_;      // of its object, as last mirrored
    std::vector<const Transform*> ancestry_; // its transform up to the root, as last bound
};

} // namespace engine

#pragma once

#include <vector>

#include "engine/core/Ref.h"

class btCollisionObject;

namespace engine {

class Collider;
class GameObject;
class PhysicsWorld;
class Rigidbody;

// Trigger contacts from one step to the next. A contact is a pair of colliders, one a trigger,
// on layers that collide, at least one part of a body (and not both of the same one), whose
// shapes touch. Enter, stay and exit go to every Behaviour (enabled or not) on each collider's
// object and on its body's object, with the other collider; each pair once per step.
class TriggerTracker {
public:
    TriggerTracker();
    ~TriggerTracker();

    // After a step: finds the contacts now and reports what began, lasted and ended.
    void Update(PhysicsWorld& world);
    // A collider left the world: its contacts end now, reported to each side still active.
    void Leave(Collider& collider, Rigidbody* formerBody);

private:
    enum class Kind { Enter, Stay, Exit };
    // Ordered by instance id, so lists compare by merging.
    struct Contact {
        int firstId, secondId;
        Collider* first;
        Collider* second;
        bool operator<(const Contact& o) const {
            return firstId != o.firstId ? firstId < o.firstId : secondId < o.secondId;
        }
        bool operator==(const Contact& o) const { return firstId == o.firstId && secondId == o.secondId; }
    };
    struct Report {
        Kind kind;
        Ref<Collider> first, second;
    };

    void FindContacts(PhysicsWorld& world, Collider& trigger);
    void CompareWithPrevious();
    void Deliver(const Report& report);
    static void SendToSide(Kind kind, Collider& self, Rigidbody* body, Collider& other);
    static void Notify(GameObject& object, Kind kind, Collider& other);

    std::vector<Contact> previous_, current_;
    std::vector<Report> reports_;
    std::vector<const btCollisionObject*> candidates_;
};

} // namespace engine

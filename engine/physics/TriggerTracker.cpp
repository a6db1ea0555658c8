/*
 * Turns the overlaps found after each step into enter, stay and exit calls. Update gathers the
 * contacts of each placed trigger into current_, sorts them, and merges them against previous_ to
 * queue reports, which Deliver passes through SendToSide and Notify to the behaviours. Leave
 * handles colliders that go away between or during updates, working on previous_ directly.
 * Handlers can call back into this class, so lists are settled before any handler runs.
 */
#include "engine/physics/TriggerTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/log/LoggedCall.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionObjects.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeContact.h"

namespace engine {
namespace {

// The order of names must match the Kind enum, whose value is the index.
const char* HookName(int kind) {
    static const char* names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    return names[kind];
}

} // namespace

TriggerTracker::TriggerTracker() = default;
TriggerTracker::~TriggerTracker() = default;

void TriggerTracker::Update(PhysicsWorld& world) {
    current_.clear();
    // The boxes are refreshed at most once per update, and not at all when there is no placed
    // trigger.
    bool boxesFresh = false;
    for (Collider* collider : world.colliders_) {
        if (!collider->isTrigger_ || !collider->placed()) continue;
        if (!boxesFresh) world.RefreshAabbs();
        boxesFresh = true;
        FindContacts(world, *collider);
    }
    if (current_.empty() && previous_.empty()) return;
    // The merge in CompareWithPrevious needs both lists sorted and without duplicates, or a pair
    // could be reported twice.
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    CompareWithPrevious();
    // Done before delivery, so that a collider leaving inside a handler finds this step's contacts
    // in previous_ and ends them.
    previous_.swap(current_);
    // Handlers may end contacts of their own (Leave), so the reports are taken out first.
    std::vector<Report> reports;
    reports.swap(reports_);
    for (const Report& report : reports) Deliver(report);
    // Hands the emptied buffer back so the next step can reuse its capacity.
    reports.clear();
    reports_.swap(reports);
}

// The pairs are removed before any handler runs, so a nested Leave for the other collider can't
// send the same exit again. The others are kept as Ref because a handler may destroy one before
// its turn.
void TriggerTracker::Leave(Collider& collider, Rigidbody* formerBody) {
    std::vector<Ref<Collider>> others;
    std::erase_if(previous_, [&](const Contact& contact) {
        if (contact.first != &collider && contact.second != &collider) return false;
        others.emplace_back(contact.first == &collider ? contact.second : contact.first);
        return true;
    });
    for (Ref<Collider>& other : others) {
        if (!other) continue;
        SendToSide(Kind::Exit, *other, other->body_, collider);
        SendToSide(Kind::Exit, collider, formerBody, *other);
    }
}

void TriggerTracker::FindContacts(PhysicsWorld& world, Collider& trigger) {
    btTransform placed = trigger.worldTransform();
    btVector3 min, max;
    // The search narrows in three stages: the broadphase finds objects near the trigger's box,
    // then each collider's own box is tested, and only then the costly shape test runs.
    trigger.shape_->getAabb(placed, min, max);
    candidates_.clear();
    CandidateCollector collector(candidates_);
    world.broadphase_->aabbTest(min, max, collector);
    PlacedShape self{trigger.collisionObject(), trigger.shape_.get(), placed};
    int layer = trigger.gameObject().layer();
    for (const btCollisionObject* object : candidates_)
        ForEachPlacedCollider(*object, [&](Collider& other) {
            if (&other == &trigger) return;
            // Between two triggers, the one with the lower id finds the pair.
            if (other.isTrigger_ && other.GetInstanceID() < trigger.GetInstanceID()) return;
            if ((!trigger.body_ && !other.body_) || trigger.body_ == other.body_) return;
            if (!LayerCollisionMatrix::Collides(layer, other.gameObject().layer())) return;
            btTransform otherPlaced = other.worldTransform();
            btVector3 otherMin, otherMax;
            other.shape_->getAabb(otherPlaced, otherMin, otherMax);
            if (!TestAabbAgainstAabb2(min, max, otherMin, otherMax)) return;
            if (!ShapesTouch(*world.dynamics_, self, {other.collisionObject(), other.shape_.get(), otherPlaced}))
                return;
            // The lower id goes first, so a pair has the same key in every step whichever side
            // found it.
            bool triggerFirst = trigger.GetInstanceID() < other.GetInstanceID();
            Collider& first = triggerFirst ? trigger : other;
            Collider& second = triggerFirst ? other : trigger;
            current_.push_back({first.GetInstanceID(), second.GetInstanceID(), &first, &second});
        });
}

// Walks two sorted lists at once. With pairs A, B before and B, C now, A is only in the old list
// and exits, B is in both and stays, and C is only in the new one and enters.
void TriggerTracker::CompareWithPrevious() {
    auto report = [&](Kind kind, const Contact& contact) {
        reports_.push_back({kind, Ref<Collider>(contact.first), Ref<Collider>(contact.second)});
    };
    size_t before = 0, now = 0;
    while (before < previous_.size() || now < current_.size()) {
        if (now == current_.size() || (before < previous_.size() && previous_[before] < current_[now])) {
            report(Kind::Exit, previous_[before++]);
        } else if (before == previous_.size() || current_[now] < previous_[before]) {
            report(Kind::Enter, current_[now++]);
        } else {
            report(Kind::Stay, current_[now++]);
            ++before;
        }
    }
}

void TriggerTracker::Deliver(const Report& report) {
    Collider* first = report.first.get();
    Collider* second = report.second.get();
    if (!first || !second) return;
    // A contact whose collider left during this delivery already had its exit.
    if (report.kind != Kind::Exit && (!first->world_ || !second->world_)) return;
    SendToSide(report.kind, *first, first->body_, *second);
    SendToSide(report.kind, *second, second->body_, *first);
}

void TriggerTracker::SendToSide(Kind kind, Collider& self, Rigidbody* body, Collider& other) {
    if (self.IsDestroying()) return;
    GameObject& object = self.gameObject();
    Notify(object, kind, other);
    // When the body sits on the collider's own object, that object has been told already.
    if (body && &body->gameObject() != &object) Notify(body->gameObject(), kind, other);
}

void TriggerTracker::Notify(GameObject& object, Kind kind, Collider& other) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    const auto& components = object.components();
    // By index: a handler may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
        if (!behaviour || behaviour->IsDestroying()) continue;
        auto where = [&] {
            return behaviour->typeName() + "." + HookName(static_cast<int>(kind)) + " on '" + behaviour->name() + "'";
        };
        CallLogged(where, [&] {
            switch (kind) {
            case Kind::Enter: behaviour->OnTriggerEnter(other); break;
            case Kind::Stay: behaviour->OnTriggerStay(other); break;
            case Kind::Exit: behaviour->OnTriggerExit(other); break;
            }
        });
        // A handler may have deactivated the object, in which case its remaining behaviours are
        // not called.
        if (!object.activeInHierarchy()) return;
    }
}

} // namespace engine

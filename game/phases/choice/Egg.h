/*
 * Declares an egg that acts both as a scene behaviour and, through IChooseable, as an item the
 * choice zone can hold. Set type and shelf id together tie it to a set of the collection, the epic
 * chance is filled in from outside, and the two private flags record whether it is chosen or
 * gripped.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/sequence/Sequence.h"
#include "game/core/ModelSetType.h"
#include "game/phases/choice/IChooseable.h"

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

// A toy egg of the choice heap: a rigid body the player grips, drags, throws and drops into the
// choice zone, where it grows and shows its detailed model. Once accepted, its title letters fly off.
class Egg : public engine::Behaviour, public IChooseable {
public:
    static constexpr const char* kGripLayer = "Ignore Raycast";
    static constexpr const char* kFreeLayer = "choose";
    // Share of the remaining gap closed per second of frame time, clamped to the whole gap;
    // kChooseRate works the same way.
    static constexpr float kFollowRate = 17;
    static constexpr float kThrowImpulse = 350;
    static constexpr float kChooseRate = 10;
    static constexpr float kChoosedScale = 1.4f;
    static constexpr float kUnChooseScaleDuration = 0.15f;
    static constexpr float kFinishScaleDuration = 0.9f;
    // Seconds the collider stays off, and so also the shortest time between two punches.
    static constexpr float kPunchDuration = 0.2f;
    static constexpr float kPunchSideRange = 20;
    static constexpr float kPunchTorque = 150;
    static constexpr float kLetterLifetime = 2;

    ModelSetType setType = Monsters;
    // The part that is scaled when chosen; the egg's own transform keeps its scale.
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> titleSpot;
    float titleForceMultiplier = 2;
    engine::Vector3 titleAddForceDirection = engine::Vector3::up();
    // When set, neighbouring letters spin in opposite directions; otherwise all get the same sign.
    bool uniqueTorque = false;
    // ChoiceContainer overwrites the template's value in endless play and for a newly unlocked
    // set.
    int shelfId = 0;
    engine::Vector3 uniqueTitleTorque;
    float titleTorqueMultiplier = 2;
    engine::Ref<engine::GameObject> originalModel;
    engine::Ref<engine::GameObject> optimizedModel;
    // Written by ChoiceContainer once the egg is in the heap, and read by ChoicePhase for the
    // bubble.
    float epicPercent = 0;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Collider> collider;
    // The last drag step as a world offset, not a unit vector; its length sets the strength of the
    // throw.
    engine::Vector3 lastDirection;
    engine::SequenceHandle punchCor;
    // Set on acceptance; from then on Choose does nothing.
    bool finishScaleDown = false;

    int ShelfId() const { return shelfId; }
    ModelSetType SetType() const { return setType; }
    float EpicPercent() const { return epicPercent; }
    // May return null, so callers test the result.
    engine::Rigidbody* RigidBody();

    engine::GameObject& GameObject() override { return gameObject(); }
    engine::Transform& Transform() override { return transform(); }
    bool IsChoosed() const override { return isChoosed; }
    bool IsInGrip() const override { return isInGrip; }
    void Grip() override;
    void UnGrip() override;
    void UpdateGripPosition(engine::Vector3 position) override;
    void Choose(engine::Transform& point) override;
    void UnChoose(bool withPunch, float punchForce) override;

    void HideTitlePoint(float delay);
    void FinishScaleDownBody();
    void Initialize(int id) { shelfId = id; }
    void InitializeEpicPercent(float percent) { epicPercent = percent; }
    void DoPunch(float punchForce);

protected:
    void OnCreate() override;

private:
    engine::Sequence HidingTitle(float delay);
    engine::Sequence Punching(float punchForce);
    void ShowDetailedModel(bool detailed);
    void ThrowLetter(engine::Transform& letter, engine::Rigidbody& letterBody, float torqueSign);

    bool isChoosed = false;
    bool isInGrip = false;
};

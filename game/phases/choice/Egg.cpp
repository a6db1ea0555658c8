/*
 * Moves an egg through its states: gripped and dragged, thrown, drawn into the zone, pushed out or
 * accepted. Dragging and choosing ease a fraction of the way per call and so need repeated calls,
 * while punches and the title's break-up run as sequences. The rigid body is kinematic while the
 * egg is chosen and is released before any punch. FinishScaleDownBody ends the choosing for good,
 * as nothing in the class clears its flag.
 */
#include "game/phases/choice/Egg.h"

#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/interface/Sound.h"
#include "game/interface/VibrationInitiator.h"

void Egg::OnCreate() {
    rb = GetComponent<engine::Rigidbody>();
    collider = GetComponent<engine::Collider>();
}

// Looks the component up on demand, so it also works for a caller that comes before OnCreate has
// run.
engine::Rigidbody* Egg::RigidBody() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    return rb.get();
}

void Egg::Grip() {
    gameObject().SetLayer(engine::Layers::NameToLayer(kGripLayer));
    isInGrip = true;
    Sound::Instance()->GripEgg(true);
}

void Egg::UpdateGripPosition(engine::Vector3 position) {
    const engine::Vector3 current = transform().position();
    // Covers a share of the remaining gap: at 0.02 s a frame it is 0.02 * 17 = 0.34. A 0.1 s frame
    // would give 1.7, and the clamp to 1 keeps the egg from overshooting.
    const engine::Vector3 next = current + (position - current) * engine::Mathf::Clamp01(engine::Time::deltaTime() * kFollowRate);
    // The distance moved in this step, kept for the throw in UnGrip: a last step of 0.02 units
    // gives an impulse of 0.02 * 350 = 7.
    lastDirection = next - current;
    transform().SetPosition(next);
}

void Egg::UnGrip() {
    gameObject().SetLayer(engine::Layers::NameToLayer(kFreeLayer));
    // Thrown with the speed of the last drag step.
    if (engine::Rigidbody* body = RigidBody()) body->AddForce(lastDirection * kThrowImpulse, engine::ForceMode::Impulse);
    isInGrip = false;
    Sound::Instance()->GripEgg(false);
}

void Egg::Choose(engine::Transform& point) {
    // Once accepted, the body is being tweened back to size 1; another call here would pull it
    // towards kChoosedScale again.
    if (finishScaleDown) return;
    // Tested before the flag is set, so only the first of the repeated calls vibrates.
    if (!isChoosed) VibrationInitiator::Instance()->QuickVibrate();
    isChoosed = true;
    // At 0.02 s a frame the step is 0.2, so a body at scale 1 goes to 1 + 0.4 * 0.2 = 1.08 on the
    // first call.
    const float step = engine::Mathf::Clamp01(engine::Time::deltaTime() * kChooseRate);
    if (body) body->SetLocalScale(engine::Vector3::Lerp(body->localScale(), engine::Vector3::one() * kChoosedScale, step));
    transform().SetPosition(engine::Vector3::Lerp(transform().position(), point.position(), step));
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), point.rotation(), step));
    // Kinematic, so gravity and collisions don't work against the easing.
    if (engine::Rigidbody* rigidBody = RigidBody()) rigidBody->SetIsKinematic(true);
    ShowDetailedModel(true);
}

void Egg::UnChoose(bool withPunch, float punchForce) {
    if (body) engine::Tweens::Scale(*body, 1, kUnChooseScaleDuration);
    // Must come before the punch, since forces don't move a kinematic body.
    if (engine::Rigidbody* rigidBody = RigidBody()) rigidBody->SetIsKinematic(false);
    if (withPunch) DoPunch(punchForce);
    isChoosed = false;
    ShowDetailedModel(false);
}

void Egg::ShowDetailedModel(bool detailed) {
    // An egg without a detailed model keeps its optimized one visible, rather than showing
    // nothing.
    if (!originalModel) return;
    originalModel->SetActive(detailed);
    if (optimizedModel) optimizedModel->SetActive(!detailed);
}

void Egg::DoPunch(float punchForce) {
    // A punch arriving while one is running is dropped, so impulses don't add up.
    if (punchCor.IsRunning()) return;
    Sound::Instance()->Punch();
    punchCor = StartSequence(Punching(punchForce));
}

engine::Sequence Egg::Punching(float punchForce) {
    // With the collider off for kPunchDuration, the egg flies clear without hitting its neighbours
    // or setting off the zone's trigger.
    if (collider) collider->SetEnabled(false);
    if (engine::Rigidbody* rigidBody = RigidBody()) {
        const float side = engine::Random::Range(-kPunchSideRange, kPunchSideRange);
        // Pushes along the world axes, whatever way the egg is turned: a force of 65 gives 65 up,
        // 65 forward and up to 20 to either side.
        rigidBody->AddForce(engine::Vector3::up() * punchForce + engine::Vector3::forward() * punchForce +
                                engine::Vector3::right() * side,
                            engine::ForceMode::Impulse);
        rigidBody->AddTorque(engine::Vector3::right() * kPunchTorque, engine::ForceMode::Impulse);
    }
    co_await engine::Wait(kPunchDuration);
    if (collider) collider->SetEnabled(true);
    punchCor = {};
}

void Egg::FinishScaleDownBody() {
    finishScaleDown = true;
    if (body) engine::Tweens::Scale(*body, 1, kFinishScaleDuration);
}

void Egg::HideTitlePoint(float delay) {
    if (titleSpot) StartSequence(HidingTitle(delay));
}

engine::Sequence Egg::HidingTitle(float delay) {
    co_await engine::Wait(delay);
    // The title may have gone during the wait.
    if (!titleSpot) co_return;
    std::vector<engine::Rigidbody*> letters;
    // The letters are gathered before any is thrown, because ThrowLetter takes them out of this
    // hierarchy. The title's own body, if it has one, is left out.
    for (engine::Rigidbody* letter : titleSpot->GetComponentsInChildren<engine::Rigidbody>(false))
        if (&letter->transform() != titleSpot.get()) letters.push_back(letter);
    if (letters.empty()) co_return;
    Sound::Instance()->DropLetters();
    float torqueSign = 1;
    for (engine::Rigidbody* letter : letters) {
        ThrowLetter(letter->transform(), *letter, torqueSign);
        torqueSign = -torqueSign;
    }
}

void Egg::ThrowLetter(engine::Transform& letter, engine::Rigidbody& letterBody, float torqueSign) {
    // The pivot moves onto the visual's centre, so the letter spins about what the player sees.
    if (engine::Transform* visual = letter.GetChild(0)) {
        // Read before the letter moves, as the visual is its child and would move along.
        const engine::Vector3 centre = visual->position();
        letter.SetPosition(centre);
        visual->SetLocalPosition(engine::Vector3::zero());
    }
    // Normalizing leaves the strength to titleForceMultiplier alone. A letter 0.5 to the right,
    // with the default upward addition, gets (0.5, 1, 0) scaled to about (0.45, 0.89, 0).
    const engine::Vector3 direction = ((letter.position() - transform().position()) + titleAddForceDirection).normalized();
    // Detached with its world pose kept, so the letter flies free of the egg's own movement; it
    // therefore needs its own timed destruction below.
    letter.SetParent(nullptr, true);
    letterBody.SetIsKinematic(false);
    letterBody.AddForce(direction * titleForceMultiplier, engine::ForceMode::Impulse);
    const float sign = uniqueTorque ? torqueSign : 1;
    letterBody.AddTorque(letter.right() * titleTorqueMultiplier * sign, engine::ForceMode::Impulse);
    engine::Destroy(letter.gameObject(), kLetterLifetime);
}

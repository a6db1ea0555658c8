/*
 * Turns drags and taps into hammer movement, and a ray cast from the head into blows on egg parts.
 * The physics step casts the ray and moves targetAnimationTime up or down; the late update copies
 * it to animationTime, which drives the animator and which a following physics step compares with
 * animationLimit to land a blow. Moves by drag or tap refresh positionFromLimits, from which the
 * head offset and the body tilt are computed. isHolding and lastRayWasOverEgg together decide
 * whether a ray hit may build up the swing.
 */
#include "game/phases/crash/Hammer.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/interface/VibrationInitiator.h"
#include "game/phases/crash/EggPart.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

void Hammer::OnCreate() {
    transform_ = &transform();
    if (body) {
        // Taken before any tilt is applied, because later tilts are computed between this rotation
        // and maxBodyRotation.
        originalBodyRotation = body->localRotation();
        maxBodyRotation = originalBodyRotation * Quaternion::AngleAxis(maxAngleOffset, Vector3::up());
    }
    // Until the first drag or tap recomputes the place, the tool counts as standing at its +x
    // limit, wherever it really is.
    if (reverseLimitX) positionFromLimits.x = 1;
}

void Hammer::UpdatePosition(Vector2 delta) {
    transform_->SetLocalPosition(
        ToolMovement::DragStep(transform_->localPosition(), delta, Limits(), followSmooth, engine::Time::deltaTime()));
    // Measured from the position actually reached, so head and body follow the tool and not the
    // finger running ahead of it.
    positionFromLimits = ToolMovement::PositionFromLimits(transform_->localPosition(), Limits());
}

void Hammer::MoveTo(Vector3 touchPos, Vector3 chocolateCenter) {
    std::optional<Vector3> target = ToolMovement::TapTarget(touchPos, chocolateCenter, hitMask, ignoreRaycastZDifference,
                                                            tapOutset, transform_->parent());
    // A tap without a valid target leaves the hammer where it is.
    if (target) StartSequence(HammerToPoint(*target));
}

// Goes out to the target in 0.15 s, then draws back in depth only, in 0.1 s, so x and y stay where
// the tap was. The target is not clamped to the limits, so the place may go beyond -1..1.
engine::Sequence Hammer::HammerToPoint(Vector3 targetPos) {
    Vector3 start = transform_->localPosition();
    co_await engine::Tweens::Virtual(*this, 0, 1, tapOutDuration, [this, start, targetPos](float t) {
        transform_->SetLocalPosition(ToolMovement::TapStep(start, targetPos, t, clampZPosition));
        positionFromLimits = ToolMovement::PositionFromLimits(transform_->localPosition(), Limits());
        // Lets OnRayHit swing although the finger is already up; the flag then stays set until
        // OnRayMissed clears it.
        lastRayWasOverEgg = true;
    });
    // With a fixed depth the tap never left clampedZ, so there is nothing to draw back.
    if (clampZPosition) co_return;
    co_await engine::Tweens::LocalMoveZ(*transform_, start.z, tapBackDuration).OnUpdate([this] {
        positionFromLimits = ToolMovement::PositionFromLimits(transform_->localPosition(), Limits());
    });
}

// Without a usable row the earlier choice stays; if there was none, OnRayHit falls back to hitFx.
void Hammer::InitializeFxByType(ModelSetType modelSetType) {
    if (engine::ParticleSystem* fx = FxOfType(hitFxes, modelSetType)) hitFxBySetType = fx;
}

// The first matching row wins. A row whose fx is empty also gives null, but without the error.
engine::ParticleSystem* Hammer::FxOfType(const std::vector<HitFx>& hitFxes, ModelSetType modelSetType) {
    auto row = std::find_if(hitFxes.begin(), hitFxes.end(),
                            [modelSetType](const HitFx& fx) { return fx.modelSetType == modelSetType; });
    if (row != hitFxes.end()) return row->fx.get();
    engine::Log::Error("No hit effect for set type " + ModelSetTypeName(modelSetType));
    return nullptr;
}

void Hammer::IncreaseAnimationTime() {
    targetAnimationTime = engine::Mathf::Clamp01(targetAnimationTime + engine::Time::deltaTime() * animationSpeed);
}

void Hammer::DecreaseAnimationTime() {
    targetAnimationTime = engine::Mathf::Clamp01(targetAnimationTime - engine::Time::deltaTime() * animationSpeed);
}

void Hammer::OnUpdate() { UpdateHeadOffset(); }

void Hammer::UpdateHeadOffset() {
    if (!moveablePart) return;
    float h = ToolMovement::HeadOffset(positionFromLimits, yHammerCurve, yHammerScale, zHammerCurve, zHammerScale);
    // Keeps the head at -0.25 or further back: an offset of 0.1 becomes -0.25, while -0.4 stays.
    if (clampZPosition) h = std::min(h, clampedHeadOffset);
    moveablePart->SetLocalPosition(ToolMovement::HeadStep(moveablePart->localPosition(), h, engine::Time::deltaTime()));
}

void Hammer::OnLateUpdate() {
    UpdateBodyRotation(positionFromLimits.x);
    UpdateRotation();
    UpdateHitAnimation();
}

void Hammer::UpdateBodyRotation(float step) {
    if (body)
        body->SetLocalRotation(ToolMovement::BodyTilt(body->localRotation(), originalBodyRotation, maxBodyRotation,
                                                      rotateOffsetCurve, step, additionSmooth,
                                                      engine::Time::deltaTime()));
}

void Hammer::UpdateRotation() {
    if (targetLook) transform_->LookAt(targetLook->position(), Vector3::up());
}

void Hammer::UpdateHitAnimation() {
    // The only place where animationTime rises, so a blow can fall only after the animator has
    // been given the top of the swing.
    animationTime = targetAnimationTime;
    if (hammerAnimator) hammerAnimator->SetFloat("hitTime", animationTime);
}

void Hammer::OnFixedUpdate() {
    if (isHammerMoveToPoint) return;
    // Runs down before the ray is handled. At the default rate of 1, a freeze of 1 lasts about a
    // second after the last kill.
    currentFreezeAnimationTime =
        engine::Mathf::Clamp01(currentFreezeAnimationTime - engine::Time::deltaTime() * animationFreeze);
    const engine::Transform& from = overrideHammerRaycastTransform ? *overrideHammerRaycastTransform : *transform_;
    ray = engine::Ray(from.position(), from.forward());
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit, rayDistance, hitMask))
        OnRayHit(hit);
    else
        OnRayMissed();
}

void Hammer::OnRayHit(const engine::RaycastHit& hit) {
    if (aimFx) {
        SetAimActive(true);
        aimFx->transform().SetPositionAndRotation(hit.point, Quaternion::FromToRotation(Vector3::forward(), hit.normal));
    }
    // Merely passing over the shell starts no swing: it takes a finger down, or the flag left by a
    // tap or an earlier accepted hit.
    if (!isHolding && !lastRayWasOverEgg) {
        DecreaseAnimationTime();
        SetAimActive(false);
        return;
    }
    lastRayWasOverEgg = true;
    // At the default speed of 5 a swing fills in 0.2 s; during the freeze it does not build up.
    if (currentFreezeAnimationTime <= 0) IncreaseAnimationTime();

    EggPart* part = hit.collider->gameObject().GetComponent<EggPart>();
    // Anything else in hitMask still builds up the swing but takes no blow.
    if (!part) return;
    if (animationTime > animationLimit) {
        currentFreezeAnimationTime = 1;
        VibrationInitiator::Instance()->QuickVibrate();
        PlayFxAt(hitFxBySetType ? hitFxBySetType.get() : hitFx.get(), hit);
    } else if (currentFreezeAnimationTime > 0) {
        // Within the freeze after a blow, the part under the head breaks at once, without swing,
        // vibration or effect, and the freeze starts anew. Sweeping across the shell thus goes on
        // breaking parts.
        currentFreezeAnimationTime = 1;
    } else {
        return;
    }
    KillWithFriends(*part, destroyConnectedCount, useDifferentFriendsSearchMethod, directionalImpulseForce,
                    rotationImpulseForce);
    // Both must go to 0: a leftover target would be copied back in the late update, and a leftover
    // animationTime would pass the limit again in the next physics step.
    animationTime = 0;
    targetAnimationTime = 0;
}

void Hammer::OnRayMissed() {
    // A swing already begun over the shell plays to its end in the air and then resets without a
    // blow. The next miss finds animationTime at 0 and takes the path below.
    if (animationTime > 0 && lastRayWasOverEgg) {
        IncreaseAnimationTime();
        if (targetAnimationTime >= 1) animationTime = targetAnimationTime = 0;
        return;
    }
    DecreaseAnimationTime();
    lastRayWasOverEgg = false;
    SetAimActive(false);
}

void Hammer::PlayFxAt(engine::ParticleSystem* fx, const engine::RaycastHit& hit) {
    if (!fx) return;
    fx->transform().SetPositionAndRotation(hit.point, Quaternion::FromToRotation(Vector3::forward(), hit.normal));
    fx->Play();
}

void Hammer::KillWithFriends(EggPart& part, int destroyConnectedCount, bool useDifferentFriendsSearchMethod,
                             float directionalImpulseForce, float rotationImpulseForce) {
    // The struck part dies before its friends are searched, and the friends list starts empty for
    // each blow.
    part.Kill(directionalImpulseForce, rotationImpulseForce, true);
    EggPart::Friends friends;
    if (useDifferentFriendsSearchMethod)
        part.DestroyFreindsBetterRandom(destroyConnectedCount, friends, directionalImpulseForce, rotationImpulseForce,
                                        true);
    else
        part.DestroyFreinds(destroyConnectedCount, friends, directionalImpulseForce, rotationImpulseForce, true);
}

void Hammer::SetAimActive(bool active) {
    if (aimFx) aimFx->gameObject().SetActive(active);
}

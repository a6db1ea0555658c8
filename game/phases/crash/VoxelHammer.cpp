/*
 * Turns holding the tool over an egg into timed strikes. Each fixed step casts a ray along the
 * tool's forward axis, and the result winds targetAnimationTime up or down between 0 and 1. The
 * late update copies that value to animationTime, which the animator shows and the strike test
 * reads. Drags and taps move the tool and refresh positionFromLimits, from which the head offset
 * and the body tilt are worked out. OnCreate has to run before the rest, because it fills
 * transform_ and the two body rotations.
 */
#include "game/phases/crash/VoxelHammer.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/phases/crash/EggPart.h"
#include "game/phases/crash/Hammer.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

void VoxelHammer::OnCreate() {
    transform_ = &transform();
    if (body) {
        originalBodyRotation = body->localRotation();
        // Both end poses are fixed here from the authored rotation, so the tilt in OnLateUpdate
        // works between steady ends; with the default offset the far pose is 5 degrees round the
        // up axis.
        maxBodyRotation = originalBodyRotation * Quaternion::AngleAxis(maxAngleOffset, Vector3::up());
    }
    if (reverseLimitX) positionFromLimits.x = 1;
}

void VoxelHammer::UpdatePosition(Vector2 delta) {
    transform_->SetLocalPosition(
        ToolMovement::DragStep(transform_->localPosition(), delta, Limits(), followSmooth, engine::Time::deltaTime()));
    positionFromLimits = ToolMovement::PositionFromLimits(transform_->localPosition(), Limits());
}

void VoxelHammer::MoveTo(Vector3 touchPos, Vector3 chocolateCenter) {
    std::optional<Vector3> target =
        ToolMovement::TapTarget(touchPos, chocolateCenter, hitMask, false, Hammer::tapOutset, transform_->parent());
    if (target) StartSequence(HammerToPoint(*target));
}

engine::Sequence VoxelHammer::HammerToPoint(Vector3 targetPos) {
    Vector3 start = transform_->localPosition();
    co_await engine::Tweens::Virtual(*this, 0, 1, Hammer::tapOutDuration, [this, start, targetPos](float t) {
        transform_->SetLocalPosition(ToolMovement::TapStep(start, targetPos, t, false));
        positionFromLimits = ToolMovement::PositionFromLimits(transform_->localPosition(), Limits());
        // Makes a ray that misses during the tap count as leaving the egg, so OnRayMissed goes on
        // winding a begun swing instead of undoing it.
        lastRayWasOverEgg = true;
    });
    co_await engine::Tweens::LocalMoveZ(*transform_, start.z, Hammer::tapBackDuration).OnUpdate([this] {
        positionFromLimits = ToolMovement::PositionFromLimits(transform_->localPosition(), Limits());
    });
}

void VoxelHammer::InitializeFxByType(ModelSetType modelSetType) {
    if (engine::ParticleSystem* fx = Hammer::FxOfType(hitFxes, modelSetType)) hitFxBySetType = fx;
}

void VoxelHammer::IncreaseAnimationTime() {
    targetAnimationTime = engine::Mathf::Clamp01(targetAnimationTime + engine::Time::deltaTime() * animationSpeed);
}

void VoxelHammer::DecreaseAnimationTime() {
    targetAnimationTime = engine::Mathf::Clamp01(targetAnimationTime - engine::Time::deltaTime() * animationSpeed);
}

void VoxelHammer::OnUpdate() {
    if (!moveablePart) return;
    float h = ToolMovement::HeadOffset(positionFromLimits, yHammerCurve, yHammerScale, zHammerCurve, zHammerScale);
    moveablePart->SetLocalPosition(ToolMovement::HeadStep(moveablePart->localPosition(), h, engine::Time::deltaTime()));
}

void VoxelHammer::OnLateUpdate() {
    if (body)
        body->SetLocalRotation(ToolMovement::BodyTilt(body->localRotation(), originalBodyRotation, maxBodyRotation,
                                                      rotateOffsetCurve, positionFromLimits.x, additionSmooth,
                                                      engine::Time::deltaTime()));
    if (targetLook) transform_->LookAt(targetLook->position(), Vector3::up());
    // The strike test reads this copy, so a swing that crosses the limit in a fixed step strikes
    // only after a late update has passed the value on.
    animationTime = targetAnimationTime;
    if (hammerAnimator) hammerAnimator->SetFloat("hitTime", animationTime);
}

void VoxelHammer::OnFixedUpdate() {
    currentFreezeAnimationTime =
        engine::Mathf::Clamp01(currentFreezeAnimationTime - engine::Time::deltaTime() * animationFreeze);
    Vector3 origin = overrideHammerRaycastTransform ? overrideHammerRaycastTransform->position() : transform_->position();
    ray = engine::Ray(origin, transform_->forward());
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit, rayDistance, hitMask))
        OnRayHit(hit);
    else
        OnRayMissed();
    EndStrikeAtSwingEnds();
}

void VoxelHammer::OnRayHit(const engine::RaycastHit& hit) {
    if (aimFx) {
        SetAimActive(true);
        aimFx->transform().SetPositionAndRotation(hit.point, Quaternion::FromToRotation(Vector3::forward(), hit.normal));
    }
    if (!isHolding) {
        DecreaseAnimationTime();
        // Clearing this keeps EndStrikeAtSwingEnds from snapping the swing to 0, so a released
        // tool swings back gradually.
        _animationStarted = false;
        _strikes = 0;
        SetAimActive(false);
        return;
    }
    lastRayWasOverEgg = true;
    eggPart = hit.collider->gameObject().GetComponent<EggPart>();
    // A collider without an EggPart holds the swing where it is, neither raised nor lowered.
    if (!eggPart) return;
    if (!_animationStarted && animationTimeLimit < animationTime)
        Strike(*eggPart, hit);
    else
        IncreaseAnimationTime();
}

void VoxelHammer::OnRayMissed() {
    // A swing begun over the egg runs on toward 1 across a gap; no strike comes from here, so it
    // waits there for a hit.
    if (animationTime > 0 && lastRayWasOverEgg) {
        IncreaseAnimationTime();
        return;
    }
    DecreaseAnimationTime();
    lastRayWasOverEgg = false;
    SetAimActive(false);
}

void VoxelHammer::Strike(EggPart& part, const engine::RaycastHit& hit) {
    ++_strikes;
    Hammer::PlayFxAt(hitFxBySetType ? hitFxBySetType.get() : hitFx.get(), hit);
    Hammer::KillWithFriends(part, destroyConnectedCount, useDifferentFriendsSearchMethod, directionalImpulseForce,
                            rotationImpulseForce);
    _animationStarted = true;
}

void VoxelHammer::EndStrikeAtSwingEnds() {
    if (!_animationStarted) return;
    // With a limit of 0.6, a strike at 0.7 stays open, as 0.7 lies between 0.3 and 0.99, and
    // blocks another until the target passes 0.99. With the default 0.99, a strike at 1 ends in
    // the same step.
    if (targetAnimationTime <= 0.99f && targetAnimationTime >= animationTimeLimit / 2) return;
    // Both times drop together; if animationTime stayed high, another fixed step before the next
    // late update could strike again.
    animationTime = targetAnimationTime = 0;
    _animationStarted = false;
    currentFreezeAnimationTime = 1;
    _strikes = 0;
}

void VoxelHammer::SetAimActive(bool active) {
    if (aimFx) aimFx->gameObject().SetActive(active);
}

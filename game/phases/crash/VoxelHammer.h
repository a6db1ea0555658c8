/*
 * Declares a tool that is steered by drags and taps and strikes egg parts once its swing is wound
 * up. The caller sets the holding flag and feeds in movement, while the engine callbacks do the
 * ray cast, the posing and the strike. The public fields hold tuning values and scene links, and
 * the private ones carry the swing from one callback to the next.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/sequence/Sequence.h"
#include "game/core/ModelSetType.h"
#include "game/phases/crash/HitFx.h"
#include "game/phases/crash/ToolMovement.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
struct RaycastHit;
} // namespace engine
class EggPart;

// The hammer's one-strike twin: one strike per swing, no haptic, no rest-time crushing, and
// always free in depth.
class VoxelHammer : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> targetLook;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> moveablePart;
    // Only its position counts: the ray always runs along the tool's own forward axis.
    engine::Ref<engine::Transform> overrideHammerRaycastTransform;
    uint32_t hitMask = 0;
    float followSmooth = 1;
    float rayDistance = 3;
    engine::Ref<engine::Animator> hammerAnimator;
    // Swing per second: at 5, going from 0 to 1 takes 0.2 seconds.
    float animationSpeed = 5;
    float animationFreeze = 1;
    engine::AnimationCurve zHammerCurve;
    float zHammerScale = 0;
    engine::AnimationCurve yHammerCurve;
    float yHammerScale = 0;
    int destroyConnectedCount = 0;
    bool useDifferentFriendsSearchMethod = false;
    float directionalImpulseForce = -2.25f;
    float rotationImpulseForce = -5;
    engine::Ref<engine::ParticleSystem> aimFx;
    engine::Ref<engine::ParticleSystem> hitFx;
    std::vector<HitFx> hitFxes;
    float xBorder = 2;
    float minYBorder = 0;
    float maxYBorder = 0;
    engine::AnimationCurve rotateOffsetCurve;
    float maxAngleOffset = 5;
    bool additionSmooth = false;
    bool reverseLimitX = false;
    // A strike needs animationTime strictly above this, and half of it is the lower end of an open
    // strike. At 1 or more no strike could come, as the swing is clamped to 1.
    float animationTimeLimit = 0.99f;

    bool IsHolding() const { return isHolding; }
    void SetIsHolding(bool holding) { isHolding = holding; }
    engine::Vector2 PositionFromLimits() const { return positionFromLimits; }

    void UpdatePosition(engine::Vector2 delta);
    void MoveTo(engine::Vector3 touchPos, engine::Vector3 chocolateCenter);
    void InitializeFxByType(ModelSetType modelSetType);
    void IncreaseAnimationTime();
    void DecreaseAnimationTime();

    float AnimationTime() const { return animationTime; }
    float TargetAnimationTime() const { return targetAnimationTime; }
    int Strikes() const { return _strikes; }
    bool AnimationStarted() const { return _animationStarted; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    // Built afresh on each call, so changed borders count from the next move.
    ToolLimits Limits() const { return {xBorder, minYBorder, maxYBorder, false}; }
    void OnRayHit(const engine::RaycastHit& hit);
    void OnRayMissed();
    void Strike(EggPart& part, const engine::RaycastHit& hit);
    void EndStrikeAtSwingEnds();
    void SetAimActive(bool active);
    engine::Sequence HammerToPoint(engine::Vector3 targetPos);

    engine::Ref<engine::Transform> transform_;
    engine::Ray ray;
    // Chosen by InitializeFxByType; while it is null, strikes use hitFx.
    engine::Ref<engine::ParticleSystem> hitFxBySetType;
    engine::Quaternion originalBodyRotation;
    engine::Quaternion maxBodyRotation;
    // Refreshed on each drag and tap step; the head and body poses read it between moves.
    engine::Vector2 positionFromLimits;
    float animationTime = 0;
    // Moved by the fixed steps; OnLateUpdate copies it into animationTime, so the two can differ
    // within a frame.
    float targetAnimationTime = 0;
    // While true, a missed ray lets a begun swing go on; taps set it too.
    bool lastRayWasOverEgg = false;
    float currentFreezeAnimationTime = 0;
    bool isHolding = false;
    bool _animationStarted = false;
    int _strikes = 0;
    engine::Ref<EggPart> eggPart;
};

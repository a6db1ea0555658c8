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

// The drag tool of the hammer variants: dragged inside its limits or tapped onto the shell, it
// swings while engaged and breaks the part under its head at the top of the swing, then rests.
class Hammer : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> targetLook;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> moveablePart;
    engine::Ref<engine::Transform> overrideHammerRaycastTransform;
    uint32_t hitMask = 0;
    float followSmooth = 1;
    float rayDistance = 3;
    // Plays the swing from the float "hitTime", 0 to 1.
    engine::Ref<engine::Animator> hammerAnimator;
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
    // The physics step does nothing while set: no swing, no blows.
    bool isHammerMoveToPoint = false;
    float animationLimit = 0.99f;
    bool clampZPosition = false;
    bool ignoreRaycastZDifference = false;

    bool IsHolding() const { return isHolding; }
    void SetIsHolding(bool holding) { isHolding = holding; }
    engine::Vector2 PositionFromLimits() const { return positionFromLimits; }

    // A drag event's screen movement in pixels.
    void UpdatePosition(engine::Vector2 delta);
    // A tap at a screen point (z = 0) on the shell centred at `chocolateCenter`.
    void MoveTo(engine::Vector3 touchPos, engine::Vector3 chocolateCenter);
    void InitializeFxByType(ModelSetType modelSetType);

    // By frame time × animationSpeed, within 0..1; in the physics step that is the step's time.
    void IncreaseAnimationTime();
    void DecreaseAnimationTime();

    float AnimationTime() const { return animationTime; }
    float TargetAnimationTime() const { return targetAnimationTime; }
    float CurrentFreezeAnimationTime() const { return currentFreezeAnimationTime; }
    bool LastRayWasOverEgg() const { return lastRayWasOverEgg; }
    const engine::Ray& LastRay() const { return ray; }

    // Shared with the voxel twin: the kill of a blow, the effect row of a set type (none, with
    // an error naming the type, when it has no row) and playing an effect on a hit.
    static void KillWithFriends(EggPart& part, int destroyConnectedCount, bool useDifferentFriendsSearchMethod,
                                float directionalImpulseForce, float rotationImpulseForce);
    static engine::ParticleSystem* FxOfType(const std::vector<HitFx>& hitFxes, ModelSetType modelSetType);
    static void PlayFxAt(engine::ParticleSystem* fx, const engine::RaycastHit& hit);

    static constexpr float tapOutset = 0.1f;
    static constexpr float tapOutDuration = 0.15f;
    static constexpr float tapBackDuration = 0.1f;
    static constexpr float clampedHeadOffset = -0.25f;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    ToolLimits Limits() const { return {xBorder, minYBorder, maxYBorder, clampZPosition}; }
    void UpdateHeadOffset();
    void UpdateBodyRotation(float step);
    void UpdateRotation();
    void UpdateHitAnimation();
    // The physics step's part once the ray has hit something.
    void OnRayHit(const engine::RaycastHit& hit);
    void OnRayMissed();
    void SetAimActive(bool active);
    engine::Sequence HammerToPoint(engine::Vector3 targetPos);

    engine::Ref<engine::Transform> transform_;
    engine::Ray ray;
    engine::Ref<engine::ParticleSystem> hitFxBySetType;
    engine::Quaternion originalBodyRotation;
    engine::Quaternion maxBodyRotation;
    engine::Vector2 positionFromLimits;
    float animationTime = 0;
    float targetAnimationTime = 0;
    bool lastRayWasOverEgg = false;
    float currentFreezeAnimationTime = 0;
    bool isHolding = false;
};

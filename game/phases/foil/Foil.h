#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
} // namespace engine

// One peelable foil wrapper: its peel animation is the animator float "time", 0 wrapped, 1 off.
// Drags move a target; the shown time follows it, finishes on its own past a threshold or at once
// on a big swipe, and a peeled wrapper drops to the table.
class Foil : public engine::Behaviour {
public:
    static constexpr float kFallStartTime = 0.95f;
    static constexpr float kFallSpeed = 6.0f;
    static constexpr float kDragSoundEndTime = 0.85f;
    static constexpr float kDragSoundStep = 0.01f;
    static constexpr float kCompleteThreshold = 0.85f;
    static constexpr float kFinishDuration = 0.3f;
    static constexpr float kFollowRate = 17.0f;

    // Shared by every wrapper; only the debug tuning slider changes it.
    static inline float InerciaDuration = 0;

    engine::Event<Foil&> OnComplete;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshOutside;

    bool IsComplete() const { return isComplete; }
    engine::SkinnedMeshRenderer* OutsideRenderer() const { return skinnedMeshOutside.get(); }
    float CurrentAnimationTime() const { return currentAnimationTime; }
    float TargetAnimationTime() const { return targetAnimationTime; }

    void UpdateTargetAnimationTime(float addTime);
    void UnGrip();
    void OnBigSwipe(float bigSwipeDuration);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool IsFinishing() const { return isComplete || static_cast<bool>(bigSwipeTwneer); }
    void Fall();
    void PlayDragSound();
    void CompleteByThreshold();
    void Follow();
    void ShowAnimationTime();

    float currentAnimationTime = 0;
    float targetAnimationTime = 0;
    float lastAddTime = 0;
    bool isComplete = false;
    engine::Tween inerciaTweener;
    // Set by the first big swipe and never cleared: it gates the wrapper off for good.
    engine::Tween bigSwipeTwneer;
    float timeRef = 0;
};

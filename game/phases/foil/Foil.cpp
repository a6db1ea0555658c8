/*
 * Drives a peel from 0 to 1 by letting the shown time chase a target that drags and their inertia
 * push along. There are two ways to finish, past the threshold or by a big swipe, and both set
 * isComplete, which shuts out further drags and the normal update. From then on the finishing
 * tween moves the animation itself.
 */
#include "game/phases/foil/Foil.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Animator.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/interface/Sound.h"

namespace {
constexpr const char* kTimeParameter = "time";

int TimeHash() {
    static const int hash = engine::Animator::StringToHash(kTimeParameter);
    return hash;
}
} // namespace

void Foil::OnCreate() { animator = GetComponent<engine::Animator>(); }

void Foil::OnUpdate() {
    // The fall comes before the gate: a peeled wrapper still active drops down to the table.
    Fall();
    if (IsFinishing()) return;
    PlayDragSound();
    if (targetAnimationTime > kCompleteThreshold) CompleteByThreshold();
    Follow();
}

void Foil::Fall() {
    if (currentAnimationTime <= kFallStartTime || transform().position().y <= 0) return;
    transform().Translate(engine::Vector3(0, -kFallSpeed * engine::Time::deltaTime(), 0), true);
}

void Foil::PlayDragSound() {
    if (currentAnimationTime >= kDragSoundEndTime) return;
    // Slow movement adds up, because timeRef moves only on a counted step: at 0.004 a frame, the
    // third frame, at 0.012, is the first to count.
    const bool moved = std::abs(timeRef - currentAnimationTime) > kDragSoundStep;
    if (moved) timeRef = currentAnimationTime;
    Sound::Instance()->SoundOnDrag(currentAnimationTime, moved);
}

void Foil::CompleteByThreshold() {
    inerciaTweener.Kill();
    isComplete = true;
    engine::Tweens::Virtual(*this, targetAnimationTime, 1.0f, kFinishDuration,
                            [this](float value) {
                                targetAnimationTime = value;
                                // OnUpdate stops calling Follow once isComplete is set, so the
                                // tween has to do it.
                                Follow();
                            })
        .OnComplete([this] { gameObject().SetActive(false); });
    // Listeners hear of this at once, while the last stretch still plays; a big swipe tells them
    // only at its end.
    OnComplete.Raise(*this);
}

void Foil::Follow() {
    currentAnimationTime =
        engine::Mathf::Lerp(currentAnimationTime, targetAnimationTime, engine::Time::deltaTime() * kFollowRate);
    ShowAnimationTime();
}

void Foil::ShowAnimationTime() {
    if (animator) animator->SetFloat(TimeHash(), currentAnimationTime, kTimeParameter);
}

void Foil::UpdateTargetAnimationTime(float addTime) {
    if (IsFinishing()) return;
    targetAnimationTime = engine::Mathf::Clamp01(targetAnimationTime + addTime);
    lastAddTime = addTime;
}

void Foil::UnGrip() {
    // A still running inertia goes on beside the new one.
    inerciaTweener = engine::Tweens::Virtual(*this, lastAddTime, 0.0f, InerciaDuration, [this](float value) {
        lastAddTime = value;
        UpdateTargetAnimationTime(value);
    });
}

void Foil::OnBigSwipe(float bigSwipeDuration) {
    inerciaTweener.Kill();
    isComplete = true;
    // The duration is scaled to what is left: from 0.4 with a duration of 0.5, the tween takes 0.6
    // * 0.5 = 0.3 seconds.
    bigSwipeTwneer = engine::Tweens::Virtual(*this, currentAnimationTime, 1.0f,
                                             (1.0f - currentAnimationTime) * bigSwipeDuration,
                                             [this](float value) {
                                                 currentAnimationTime = value;
                                                 ShowAnimationTime();
                                             })
                         .OnComplete([this] { OnComplete.Raise(*this); });
}

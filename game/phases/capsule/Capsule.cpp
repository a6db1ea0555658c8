/*
 * Holds how far the capsule is open and passes each change to the animator and to the capsule
 * behaviours on the same object. OnCreate collects these, so one added later is not driven. Hiding
 * the shell is a separate call and does not follow from the time reaching 1.
 */
#include "game/phases/capsule/Capsule.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"

void Capsule::OnCreate() {
    animator = GetComponent<engine::Animator>();
    capsuleBehaviours.clear();
    for (ICapsuleBehaviour* behaviour : gameObject().GetComponents<ICapsuleBehaviour>())
        capsuleBehaviours.emplace_back(behaviour);
}

void Capsule::OnStart() {
    if (scaleAtStart) engine::Tweens::Scale(transform(), scalePower, kScaleInDuration);
}

void Capsule::UpdateAnimationTime(float addTime) {
    // Negative steps close it again: 0.9 + 0.3 stops at 1, and 0.1 - 0.3 stops at 0.
    currentAnimationTime = std::clamp(currentAnimationTime + addTime, 0.0f, 1.0f);
    if (animator) animator->SetFloat("time", currentAnimationTime);
    // Asked on each update, as a behaviour may finish inside Execute; from then on it gets no more
    // times, even while the capsule closes.
    for (const auto& behaviour : capsuleBehaviours)
        if (behaviour && !behaviour->IsExecuted()) behaviour->Execute(currentAnimationTime);
}

void Capsule::HideObjectsAfterOpen() {
    if (hideCapsulePartsByAnimation) {
        // The animator hides the pieces it has; with none listed there is nothing to hide.
        if (hideObjects.empty()) return;
        if (animator) animator->SetTrigger("hide");
        else engine::Log::Error("Capsule '" + gameObject().name() + "' hides its shell by animation but has no Animator");
        return;
    }
    for (const auto& object : hideObjects)
        if (object) object->SetActive(false);
}

/*
 * Builds a float tween from a getter and a setter that hold the animator by plain pointer and do
 * not keep it alive.
 */
#include "game/phases/assembly/AnimatorSpeedTween.h"

#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"

engine::Tween TweenAnimatorSpeed(engine::Animator& animator, float speed, float duration) {
    engine::Animator* target = &animator;
    return engine::Tweens::To<float>(
        animator, [target] { return target->speed(); }, [target](float value) { target->SetSpeed(value); }, speed,
        duration);
}

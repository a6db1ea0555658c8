/*
 * Turns the opening time into the rocket's pose and the length of its wick. A change of time goes
 * to the animator and, inverted, to the wick, so the two stay in step until Open triggers the
 * launch and empties the wick. Animator and wick are each optional: OnStart logs a missing one,
 * and the other goes on working.
 */
#include "game/phases/capsule/RocketCapsule.h"

#include "engine/core/GameObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Animator.h"
#include "game/phases/capsule/RocketWickController.h"

const int RocketCapsule::TimeParameter = engine::Animator::StringToHash("time");
const int RocketCapsule::OpenParameter = engine::Animator::StringToHash("open");
const int RocketCapsule::HideParameter = engine::Animator::StringToHash("hide");

void RocketCapsule::OnStart() {
    if (!animator)
        engine::Log::Error(engine::Format("RocketCapsule on '{0}' has no animator; it will not launch", gameObject().name()));
    if (!wickController)
        engine::Log::Error(engine::Format("RocketCapsule on '{0}' has no wick", gameObject().name()));
}

void RocketCapsule::UpdateAnimationTime(float addTime) {
    // A negative step winds the animation back and regrows the wick. The clamp holds both ends:
    // 0.95 plus 0.1 gives time 1 and wick 0.
    currentAnimationTime = engine::Mathf::Clamp01(currentAnimationTime + addTime);
    if (animator) animator->SetFloat(TimeParameter, currentAnimationTime, "time");
    SetWickFill(1 - currentAnimationTime);
}

void RocketCapsule::Open() {
    if (animator) animator->SetTrigger(OpenParameter, "open");
    SetWickFill(0);
}

void RocketCapsule::HideObjectsAfterOpen() {
    if (hideCapsulePartsByAnimation) {
        // The animator hides the pieces listed; with none listed there is nothing to hide.
        if (!hideObjects.empty() && animator) animator->SetTrigger(HideParameter, "hide");
        return;
    }
    for (const engine::Ref<engine::GameObject>& piece : hideObjects)
        if (piece) piece->SetActive(false);
}

void RocketCapsule::SetWickFill(float amount) {
    if (wickController) wickController->SetFillAmount(amount);
}

/*
 * Recolours a progress dot through one guarded state change, adds a punch on activation, and skips
 * any image or line that is unset.
 */
#include "game/interface/LevelWidgetStep.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void LevelWidgetStep::SetAsFirst() {
    if (leftLine) leftLine->gameObject().SetActive(false);
}

void LevelWidgetStep::SetAsLast() {
    if (rightLine) rightLine->gameObject().SetActive(false);
}

void LevelWidgetStep::Complete(bool immediate) { ChangeState(StepState::Completed, completedStepColor, immediate); }

void LevelWidgetStep::Clear(bool immediate) { ChangeState(StepState::Clear, clearStepColor, immediate); }

void LevelWidgetStep::Active(bool immediate) {
    // ChangeState comes first in the test, so state and colour change even when the punch is
    // skipped; Active on an already active dot gives no second punch.
    if (!ChangeState(StepState::Active, activeStepColor, immediate) || immediate || !outCircleImage) return;
    engine::Tweens::PunchScale(outCircleImage->transform(), engine::Vector3::one() * kPunch, kPunchDuration, 1, 1)
        .SetEase(engine::Ease::InCubic);
}

bool LevelWidgetStep::ChangeState(StepState state, engine::Color color, bool immediate) {
    if (currentState == state) return false;
    // Recorded before the image check, so CurrentState is right even for a dot without an inner
    // image.
    currentState = state;
    if (!inCircleImage) return true;
    if (immediate) inCircleImage->SetColor(color);
    else engine::UiTweens::Color(*inCircleImage, color, kColorDuration);
    return true;
}

/*
 * Builds a row of step objects from a template and moves its state along. InitializeWidget
 * replaces the whole row, and UpdateWidget then changes the steps it finds there, so before the
 * first build it has nothing to act on. Show and Hide affect only visibility and leave the steps
 * alone.
 */
#include "game/interface/LevelProgressWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameStash.h"
#include "game/interface/ScreenFade.h"

namespace UI {

void LevelProgressWidget::InitializeWidget(int stepsCount, int currentStep) {
    if (GameStash::disableUI) return;
    this->stepsCount = stepsCount;
    DestroySteps();
    for (int i = 0; i < stepsCount; ++i) {
        LevelWidgetStep* step = CreateStep();
        if (!step) return;
        // A row of one step takes this branch, so it is set as first and not as last.
        if (i == 0) step->SetAsFirst();
        else if (i == stepsCount - 1) step->SetAsLast();
        PopIn(*step, i);
        // With 5 steps and currentStep 2, steps 0 and 1 are completed, 2 is active, and 3 and 4
        // are clear.
        if (i < currentStep) step->Complete(true);
        else if (i > currentStep) step->Clear(true);
        else step->Active(true);
        steps.emplace_back(step);
    }
}

void LevelProgressWidget::UpdateWidget(int currentStepId) {
    if (GameStash::disableUI) return;
    // An id past the end completes the whole row and then returns below, with no active step and
    // no effect. Steps after the id are left as they are, so a smaller id does not clear later
    // ones.
    for (int i = 0; i < currentStepId && i < static_cast<int>(steps.size()); ++i)
        if (steps[i]) steps[i]->Complete(false);
    if (currentStepId < 0 || currentStepId >= static_cast<int>(steps.size()) || !steps[currentStepId]) return;
    steps[currentStepId]->Active(false);
    PlayFxAt(*steps[currentStepId]);
}

void LevelProgressWidget::DestroySteps() {
    for (const auto& step : steps) {
        if (!step) continue;
        // Out of the row's layout at once; the object goes at the end of the frame.
        step->gameObject().SetActive(false);
        engine::Destroy(step->gameObject());
    }
    steps.clear();
}

LevelWidgetStep* LevelProgressWidget::CreateStep() {
    if (!stepTemplate || !stepsContainer) {
        engine::Log::Error("LevelProgressWidget: no step template or container; the row stays empty");
        return nullptr;
    }
    engine::GameObject& created = engine::Instantiate(stepTemplate, &stepsContainer->transform());
    auto* step = created.GetComponent<LevelWidgetStep>();
    if (!step) {
        engine::Log::Error(engine::Format("LevelProgressWidget: the template '{0}' carries no LevelWidgetStep", stepTemplate.name));
        // The object is of no use without its step, so it is removed here and the caller gets
        // null.
        engine::Destroy(created);
    }
    return step;
}

// The zero scale hides a step until its turn. Step 3 waits 0.2 + 3 * 0.05 = 0.35 s, reaches 1.2 at
// 0.45 s and settles at 1 by 0.55 s.
void LevelProgressWidget::PopIn(LevelWidgetStep& step, int index) {
    engine::Transform& transform = step.transform();
    transform.SetLocalScale(engine::Vector3::zero());
    engine::Tweens::Scale(transform, kPopOvershoot, kPopStage)
        .SetDelay(kPopDelay + kPopStagger * static_cast<float>(index))
        .OnComplete([&transform] { engine::Tweens::Scale(transform, 1, kPopStage); });
}

void LevelProgressWidget::PlayFxAt(const LevelWidgetStep& step) {
    if (!activeFx) return;
    // One effect serves the whole row, so it is moved onto the step before it plays.
    activeFx->transform().SetPosition(step.transform().position());
    activeFx->Play();
}

void LevelProgressWidget::Show(bool immediately) {
    if (GameStash::disableUI) return;
    if (!group) return gameObject().SetActive(true);
    ScreenFade::In(tweener, *this, *group, immediately);
}

void LevelProgressWidget::Hide(bool immediately) {
    if (GameStash::disableUI) return;
    if (!group) return gameObject().SetActive(false);
    ScreenFade::Out(tweener, *this, *group, immediately, [this] {
        group->SetAlpha(0);
        gameObject().SetActive(false);
    });
}

} // namespace UI

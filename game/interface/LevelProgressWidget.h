#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/IScreenElement.h"
#include "game/interface/LevelWidgetStep.h"

namespace UI {

// The row of dots in the HUD, one per phase that counts toward the level: done ones completed,
// the current one active, the rest clear. Under the debug "hide UI" switch it does nothing;
// without a canvas group it shows and hides at once.
class LevelProgressWidget : public engine::Behaviour, public IScreenElement {
public:
    static constexpr float kPopDelay = 0.2f;
    static constexpr float kPopStagger = 0.05f;
    static constexpr float kPopOvershoot = 1.2f;
    static constexpr float kPopStage = 0.1f;

    // A new row of `stepsCount` dots, those before `currentStep` completed and that one active.
    void InitializeWidget(int stepsCount, int currentStep);
    // Completes the dots before `currentStepId` and makes that one active, with the effect on it.
    void UpdateWidget(int currentStepId);

    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    const std::vector<engine::Ref<LevelWidgetStep>>& Steps() const { return steps; }
    int StepsCount() const { return stepsCount; }

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::RectTransform> stepsContainer;
    engine::ObjectTemplate stepTemplate;
    engine::Ref<engine::ParticleSystem> activeFx;

private:
    void DestroySteps();
    // Null, logged, when the template carries no step.
    LevelWidgetStep* CreateStep();
    void PopIn(LevelWidgetStep& step, int index);
    void PlayFxAt(const LevelWidgetStep& step);

    std::vector<engine::Ref<LevelWidgetStep>> steps;
    int stepsCount = 0;
    engine::Tween tweener;
};

} // namespace UI

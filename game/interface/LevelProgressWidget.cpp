#include "game/interface/LevelProgressWidget.h"

#include "engine/core/GameObject.h"

namespace UI {

void LevelProgressWidget::InitializeWidget(int stepsCount, int currentStep) {
    initializations_.push_back({stepsCount, currentStep});
}

void LevelProgressWidget::UpdateWidget(int currentStepId) { updates_.push_back(currentStepId); }

void LevelProgressWidget::Show(bool immediately) { gameObject().SetActive(true); }

void LevelProgressWidget::Hide(bool immediately) { gameObject().SetActive(false); }

} // namespace UI

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/interface/IScreenElement.h"

namespace UI {

// The row of step dots in the HUD. For now it keeps the calls the level launch makes, so they
// can be read back; the dots themselves come with the interface.
class LevelProgressWidget : public engine::Behaviour, public IScreenElement {
public:
    struct Initialization {
        int stepsCount;
        int currentStep;
    };

    void InitializeWidget(int stepsCount, int currentStep);
    void UpdateWidget(int currentStepId);

    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    const std::vector<Initialization>& initializations() const { return initializations_; }
    const std::vector<int>& updates() const { return updates_; }

private:
    std::vector<Initialization> initializations_;
    std::vector<int> updates_;
};

} // namespace UI

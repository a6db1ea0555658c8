#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/interface/PhaseHudScreen.h"

namespace UI {

// The egg choice's HUD, with the accept button the phase pops in while an egg is selected.
class ChoicePhaseScreen : public PhaseHudScreen {
public:
    engine::Event<> OnAcceptButtonClick;

    void ShowButton();
    void HideButton();

    engine::Ref<engine::Button> acceptButton;

protected:
    void OnCreate() override;
    void OnShown() override;

private:
    void OnAcceptClick();

    engine::Ref<engine::Transform> acceptButtonTransform;
    engine::Tween selectTweener;
};

} // namespace UI

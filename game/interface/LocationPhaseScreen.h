#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/interface/PhaseHudScreen.h"

namespace UI {

// The room step's HUD. Its next button pops in when the toy is put in a spot and out when it is
// gripped again, each only once: a second pop in the same direction does nothing.
class LocationPhaseScreen : public PhaseHudScreen {
public:
    engine::Event<> OnNextButtonClick;

    void ShowButton();
    void HideButton();
    bool IsButtonShow() const { return isButtonShow; }

    engine::Ref<engine::Button> nextButton;

protected:
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void OnNextClick();

    engine::Ref<engine::Transform> nextButtonTransform;
    engine::Tween selectTweener;
    bool isButtonShow = false;
};

} // namespace UI

#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/interface/PhaseHudScreen.h"

namespace UI {

// The sticker step's HUD, with the next button the phase pops in once enough stickers are down.
class StickerPhaseScreen : public PhaseHudScreen {
public:
    engine::Event<> OnNextButtonClick;

    void ShowButton();
    void HideButton();

    engine::Ref<engine::Button> nextButton;

protected:
    void OnCreate() override;
    void OnShown() override;

private:
    void OnNextClick();

    engine::Ref<engine::Transform> nextButtonTransform;
    engine::Tween selectTweener;
};

} // namespace UI

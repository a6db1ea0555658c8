/*
 * Declares a screen element that reports a tap through an event.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/interface/IScreenElement.h"
#include "game/interface/PointerDetecter.h"

// Shown over the finished toy; a tap anywhere goes on to the shelves.
class FinishScreen : public engine::Behaviour, public UI::IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    // Raised when the pointer goes down, not on release.
    engine::Event<> OnOkButtonClick;
    // Has to be set, since Show and Hide both dereference it.
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Button> okButton;
    // Read once, in OnCreate, so it has to be set by then for taps to be heard.
    engine::Ref<PointerDetecter> pointerDetecter;

protected:
    void OnCreate() override;

private:
    void OnTap();

    engine::Tween tweener;
};

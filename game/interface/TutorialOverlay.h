#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/ITutorialScreen.h"

// What the tutorial overlays share: a hint panel and a hand that fade in and out with the
// overlay. The hand is switched on once the overlay is fully shown and off when it is hidden;
// its motion is the overlay's own animation, not this code's.
class TutorialOverlay : public engine::Behaviour, public UI::ITutorialScreen {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    engine::RectTransform* Hand() const { return handRT.get(); }
    engine::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> hand;
    // Left to the look of the overlay.
    engine::Ref<engine::GameObject> infoPanel;

protected:
    void OnCreate() override;
    // Whether showing the overlay switches its hand on.
    virtual bool SwitchesHandOn() const { return true; }
    void TakeHandRect();
    void SwitchHand(bool on) const;

    engine::Ref<engine::RectTransform> handRT;

private:
    void FinishHide();

    engine::Tween tweener;
};

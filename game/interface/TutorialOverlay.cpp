#include "game/interface/TutorialOverlay.h"

#include "engine/ui/UiTweens.h"

void TutorialOverlay::OnCreate() { TakeHandRect(); }

void TutorialOverlay::TakeHandRect() {
    if (hand) handRT = hand->GetComponent<engine::RectTransform>();
}

void TutorialOverlay::SwitchHand(bool on) const {
    if (hand) hand->SetActive(on);
}

void TutorialOverlay::Show(bool immediately) {
    tweener.Kill();
    gameObject().SetActive(true);
    if (immediately) {
        canvasGroup->SetAlpha(1);
        if (SwitchesHandOn()) SwitchHand(true);
        return;
    }
    tweener = engine::UiTweens::Fade(*canvasGroup, 1, kFadeDuration);
    if (SwitchesHandOn())
        tweener.OnComplete([self = engine::Ref<TutorialOverlay>(this)] {
            if (self) self->SwitchHand(true);
        });
}

void TutorialOverlay::Hide(bool immediately) {
    tweener.Kill();
    if (immediately) {
        FinishHide();
        return;
    }
    tweener = engine::UiTweens::Fade(*canvasGroup, 0, kFadeDuration);
    tweener.OnComplete([self = engine::Ref<TutorialOverlay>(this)] {
        if (self) self->FinishHide();
    });
}

void TutorialOverlay::FinishHide() {
    canvasGroup->SetAlpha(0);
    SwitchHand(false);
    gameObject().SetActive(false);
}

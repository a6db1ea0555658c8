/*
 * Fades the overlay on one tween and ties the hand to the callbacks of the two fades.
 */
#include "game/interface/TutorialOverlay.h"

#include "game/interface/ScreenFade.h"

// An overlay that overrides this has to call TakeHandRect itself, or Hand() stays null.
void TutorialOverlay::OnCreate() { TakeHandRect(); }

void TutorialOverlay::TakeHandRect() {
    if (hand) handRT = hand->GetComponent<engine::RectTransform>();
}

void TutorialOverlay::SwitchHand(bool on) const {
    if (hand) hand->SetActive(on);
}

void TutorialOverlay::Show(bool immediately) {
    // Left empty when the overlay doesn't want its hand switched on.
    std::function<void()> shown;
    if (SwitchesHandOn()) shown = [this] { SwitchHand(true); };
    UI::ScreenFade::In(tweener, *this, *canvasGroup, immediately, std::move(shown));
}

void TutorialOverlay::Hide(bool immediately) {
    UI::ScreenFade::Out(tweener, *this, *canvasGroup, immediately, [this] { FinishHide(); });
}

void TutorialOverlay::FinishHide() {
    canvasGroup->SetAlpha(0);
    SwitchHand(false);
    gameObject().SetActive(false);
}

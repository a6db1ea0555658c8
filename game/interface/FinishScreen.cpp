/*
 * Fades a canvas group through ScreenFade, using one tween for both directions, and answers a
 * pointer press with feedback and an event.
 */
#include "game/interface/FinishScreen.h"

#include "engine/core/GameObject.h"
#include "game/interface/ScreenFade.h"
#include "game/interface/Sound.h"
#include "game/interface/VibrationInitiator.h"

void FinishScreen::OnCreate() {
    if (pointerDetecter) pointerDetecter->OnPointerDownAction.Add(this, &FinishScreen::OnTap);
}

void FinishScreen::Show(bool immediately) { UI::ScreenFade::In(tweener, *this, *group, immediately); }

void FinishScreen::Hide(bool immediately) {
    UI::ScreenFade::Out(tweener, *this, *group, immediately, [this] {
        group->SetAlpha(0);
        gameObject().SetActive(false);
    });
}

void FinishScreen::OnTap() {
    VibrationInitiator::Instance()->QuickVibrate();
    Sound::Instance()->NextPhase();
    // Raised last, so the vibration and sound are already requested when listeners move on.
    OnOkButtonClick.Raise();
}

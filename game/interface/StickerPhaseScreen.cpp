/*
 * Drives the next button: the phase pops it in and out, each showing of the screen resets it, and
 * a click is passed on as OnNextButtonClick. Both pops use selectTweener.
 */
#include "game/interface/StickerPhaseScreen.h"

#include "game/interface/ButtonPop.h"
#include "game/interface/Sound.h"
#include "game/interface/VibrationInitiator.h"

namespace UI {

void StickerPhaseScreen::OnCreate() {
    if (!nextButton) return;
    // Stays unset when there is no button, which is why the methods below test it before use.
    nextButtonTransform = &nextButton->transform();
    nextButton->onClick.AddListener(this, &StickerPhaseScreen::OnNextClick);
}

void StickerPhaseScreen::OnShown() {
    if (nextButtonTransform) ButtonPop::Reset(*nextButtonTransform);
}

void StickerPhaseScreen::ShowButton() {
    if (nextButton && nextButtonTransform) ButtonPop::In(selectTweener, *nextButton, *nextButtonTransform);
}

void StickerPhaseScreen::HideButton() {
    if (nextButton && nextButtonTransform) ButtonPop::Out(selectTweener, *nextButton, *nextButtonTransform);
}

void StickerPhaseScreen::OnNextClick() {
    VibrationInitiator::Instance()->QuickVibrate();
    Sound::Instance()->NextPhase();
    OnNextButtonClick.Raise();
}

} // namespace UI

/*
 * Pops the next button in and out on request, using isButtonShow to ignore repeats, and passes its
 * click on as OnNextButtonClick after a sound.
 */
#include "game/interface/LocationPhaseScreen.h"

#include "game/interface/ButtonPop.h"
#include "game/interface/Sound.h"

namespace UI {

void LocationPhaseScreen::OnCreate() {
    if (!nextButton) return;
    nextButtonTransform = &nextButton->transform();
    nextButton->onClick.AddListener(this, &LocationPhaseScreen::OnNextClick);
}

void LocationPhaseScreen::OnShown() {
    if (nextButtonTransform) ButtonPop::Reset(*nextButtonTransform);
}

// Cleared without a pop, since the screen has already gone; left true, it would make the next
// ShowButton return early.
void LocationPhaseScreen::OnHidden() { isButtonShow = false; }

void LocationPhaseScreen::ShowButton() {
    if (isButtonShow) return;
    isButtonShow = true;
    if (nextButton && nextButtonTransform) ButtonPop::In(selectTweener, *nextButton, *nextButtonTransform);
}

void LocationPhaseScreen::HideButton() {
    if (!isButtonShow) return;
    isButtonShow = false;
    if (nextButton && nextButtonTransform) ButtonPop::Out(selectTweener, *nextButton, *nextButtonTransform);
}

void LocationPhaseScreen::OnNextClick() {
    Sound::Instance()->NextPhase();
    OnNextButtonClick.Raise();
}

} // namespace UI

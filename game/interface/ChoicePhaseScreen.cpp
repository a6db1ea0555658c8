/*
 * Shrinks the accept button to nothing on each showing, pops it in and out on request and turns
 * its click into OnAcceptButtonClick.
 */
#include "game/interface/ChoicePhaseScreen.h"

#include "game/interface/ButtonPop.h"
#include "game/interface/Sound.h"
#include "game/interface/VibrationInitiator.h"

namespace UI {

void ChoicePhaseScreen::OnCreate() {
    // Without a button the transform stays null too, and the guards in the other methods turn
    // showing and popping into no-ops.
    if (!acceptButton) return;
    acceptButtonTransform = &acceptButton->transform();
    acceptButton->onClick.AddListener(this, &ChoicePhaseScreen::OnAcceptClick);
}

void ChoicePhaseScreen::OnShown() {
    if (acceptButtonTransform) ButtonPop::Reset(*acceptButtonTransform);
}

void ChoicePhaseScreen::ShowButton() {
    if (acceptButton && acceptButtonTransform) ButtonPop::In(selectTweener, *acceptButton, *acceptButtonTransform);
}

void ChoicePhaseScreen::HideButton() {
    if (acceptButton && acceptButtonTransform) ButtonPop::Out(selectTweener, *acceptButton, *acceptButtonTransform);
}

void ChoicePhaseScreen::OnAcceptClick() {
    Sound::Instance()->NextPhase();
    VibrationInitiator::Instance()->QuickVibrate();
    OnAcceptButtonClick.Raise();
}

} // namespace UI

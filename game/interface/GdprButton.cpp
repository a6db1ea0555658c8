/*
 * Shows a settings switch only where Moravel reports that consent applies, and revokes the consent
 * on a tap. After a tap, isClicked makes OnClick ignore further ones until ClickGuard clears it
 * 0.4 s later.
 */
#include "game/interface/GdprButton.h"

#include "engine/core/GameObject.h"
#include "engine/sequence/Awaitables.h"
#include "game/interface/Moravel.h"
#include "game/interface/VibrationInitiator.h"

void GdprButton::SettingsEnabled(bool isSettingsOpened, float time) {
    // No answer is taken as no: the desktop package gives none.
    if (!Moravel::isGdprApplicable().value_or(false)) {
        gameObject().SetActive(false);
        return;
    }
    UI::SettingsSwitch::SettingsEnabled(isSettingsOpened, time);
}

void GdprButton::OnStart() {
    SettingsEnabled(kDisplayState, kFirstDrawTime);
    // Runs even if the call above hid the button, so a later activation needs no further wiring.
    ListenTo(thisButton.get());
}

void GdprButton::OnClick() {
    if (isClicked) return;
    SettingsEnabled(kDisplayState, kClickDrawTime);
    Moravel::revokeGdprConsent();
    Punch();
    StartSequence(ClickGuard());
    VibrationInitiator::Instance()->QuickVibrate();
}

void GdprButton::OnDisable() { isClicked = false; }

engine::Sequence GdprButton::ClickGuard() {
    isClicked = true;
    co_await engine::Wait(kClickGuard);
    isClicked = false;
}

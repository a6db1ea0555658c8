/*
 * Steps a capsule through holding, opening by itself and the hand-out, with the pop on a mark of
 * its own. OnUpdate moves the time first and then compares it with openFxTime, whichever stage it
 * is in. By default the pop comes at 0.9 and the full opening at 1, about 0.03 s later at a rise
 * of 3 per second.
 */
#include "game/phases/capsule/StandartCapsulePhase.h"

#include "engine/time/Time.h"
#include "game/interface/Sound.h"
#include "game/interface/VibrationInitiator.h"

void StandartCapsulePhase::Play() {
    CapsuleVariantFrame::Play();
    CheckForModelInStash();
}

void StandartCapsulePhase::SetHoldSound() {
    if (holdSound) Sound::Instance()->SetHoldSourceParams(holdSound, Sound::kStandardCapsuleReleaseFade);
    else Sound::Instance()->SetHoldSourceStandardCapsule();
}

void StandartCapsulePhase::AddOpeningTime(float addTime) {
    if (capsule) capsule->UpdateAnimationTime(addTime);
}

void StandartCapsulePhase::HideCapsuleShell() {
    if (capsule) capsule->HideObjectsAfterOpen();
}

// Past the threshold the hum goes on until the pop.
void StandartCapsulePhase::ReleaseHoldSound(bool pastThreshold) {
    if (!pastThreshold) Sound::Instance()->SoundOnHold(false);
}

void StandartCapsulePhase::BeforeLoot() { HideTutorial(true); }

void StandartCapsulePhase::OnUpdate() {
    if (!isCapsuleOpenDetected) StepBeforeThreshold();
    else if (!isCapsuleFullOpen) StepAfterThreshold();
    // Holds on every later frame too, so both steps below are guarded by flags.
    if (OpeningTime() >= openFxTime) {
        if (isHoldFxActive) HoldFxEmission(false);
        ActivateOpenFx();
    }
}

void StandartCapsulePhase::StepAfterThreshold() {
    AddOpeningTime(engine::Time::deltaTime() * animationSpeedRise);
    if (OpeningTime() < 1) return;
    // Set before the hand-out starts, so that OnUpdate cannot enter this step again.
    isCapsuleFullOpen = true;
    OnCapsuleFullOpen();
}

void StandartCapsulePhase::ActivateOpenFx() {
    if (openFxExecuted) return;
    openFxExecuted = true;
    if (openSound) openSound->Play();
    else Sound::Instance()->CapsulePop();
    VibrationInitiator::Instance()->StopVibration();
    VibrationInitiator::Instance()->QuickVibrate();
    PlayOpenFx();
}

/*
 * Carries the rocket from the first hold to the toy's hand-out in stages kept by two flags. Until
 * isCapsuleOpenDetected is set, frames run the shared hold-and-release step; from the launch until
 * isCapsuleFullOpen they just add opening time; after that they do nothing. The launch does not
 * lead to the full opening by itself: ActivateOpenFx has to be called, and it schedules FullOpen.
 */
#include "game/phases/capsule/RocketCapsulePhase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameStash.h"
#include "game/interface/Sound.h"
#include "game/interface/VibrationInitiator.h"
#include "game/phases/assembly/LinkModel.h"

// Bound by name to the launch's animation event.
ENGINE_MESSAGE(RocketCapsulePhase, ActivateOpenFx)

void RocketCapsulePhase::Initialize(const LevelPhase& levelPhase) {
    CapsuleVariantFrame::Initialize(levelPhase);
    CheckForModelInStash();
}

void RocketCapsulePhase::SetHoldSound() {
    if (!holdSound) {
        engine::Log::Error(gameObject().name() + ": RocketCapsulePhase has no hold sound");
        // The hold source keeps whatever parameters it had.
        return;
    }
    Sound::Instance()->SetHoldSourceParams(holdSound, Sound::kStandardCapsuleReleaseFade);
}

void RocketCapsulePhase::AddOpeningTime(float addTime) {
    if (capsule) capsule->UpdateAnimationTime(addTime);
}

void RocketCapsulePhase::HideCapsuleShell() {
    if (capsule) capsule->HideObjectsAfterOpen();
}

// The flag is ignored: unlike the standard capsule's, this hum stops on release even past the
// threshold.
void RocketCapsulePhase::ReleaseHoldSound(bool) { Sound::Instance()->SoundOnHold(false); }

void RocketCapsulePhase::ReachThreshold() {
    if (!isCapsuleOpenDetected) OpenCapsule();
}

// After the launch the wick burns out; the time no longer opens anything.
void RocketCapsulePhase::OnUpdate() {
    if (!isCapsuleOpenDetected) StepBeforeThreshold();
    else if (!isCapsuleFullOpen) AddOpeningTime(engine::Time::deltaTime() * animationSpeedRise);
}

void RocketCapsulePhase::OpenCapsule() {
    if (isCapsuleOpenDetected) return;
    // The running vibration is ended first, so that the stop cannot cut off the launch pulse.
    VibrationInitiator::Instance()->StopVibration();
    VibrationInitiator::Instance()->QuickVibrate();
    isCapsuleOpenDetected = true;
    if (launchSound) launchSound->Play();
    if (capsule) capsule->Open();
    if (wickParticle) wickParticle->gameObject().SetActive(false);
    if (rocketFire) rocketFire->Play(true);
    if (rocketLaunchedParticle) rocketLaunchedParticle->Play(true);
    StartSequence(DelayedVibro());
}

engine::Sequence RocketCapsulePhase::DelayedVibro() {
    co_await engine::Wait(destroyRocketTime);
    VibrationInitiator::Instance()->QuickVibrate();
}

void RocketCapsulePhase::ActivateOpenFx() {
    if (openFxExecuted) return;
    // Set at once, as a repeated event would schedule a second FullOpen and with it a second
    // hand-out.
    openFxExecuted = true;
    PlayOpenFx();
    if (rocketFire) rocketFire->Stop(true);
    // Real time: a slowed game does not stretch the opening.
    engine::Tweens::DelayedCall(*this, kFullOpenDelay, [this] { FullOpen(); }, true);
}

void RocketCapsulePhase::FullOpen() {
    isCapsuleFullOpen = true;
    OnCapsuleFullOpen();
}

void RocketCapsulePhase::End() {
    // When the phase ends with no toy yet, one is built ahead of the base End, which then finds
    // linkModel filled. If none can be built, GameStash::linkModel stays as it was.
    if (!linkModel && GameStash::set && modelInfoFromStash) {
        linkModel = InstantiateStashedToy(ToyName::Template);
        if (linkModel) GameStash::linkModel = linkModel;
    }
    CapsuleVariantFrame::End();
}

/*
 * Plays single haptics and repeats them as a series or an endless loop, both through QuickVibrate,
 * which checks the gates again at each tap. Closing a gate therefore silences a running loop
 * without ending it; StopVibration ends it. The palettes in use are pointers into
 * `vibrationPalletes`, and of the two only the loop's has a part in timing.
 */
#include "game/interface/VibrationInitiator.h"

#include "engine/device/Haptics.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "game/core/PlayerData.h"

void VibrationInitiator::Setup() { currentVibrationPallete = PalleteOf(VibrationPalleteType::Default); }

void VibrationInitiator::QuickVibrate() {
    // A phone's light tap: no plain-vibration fallback, and no controller rumble on a desktop.
    if (GatesOpen()) engine::Haptics::Play(_hapticType, engine::HapticRumble::Never);
}

void VibrationInitiator::QuickVibrate(float intetns, float sharpnes) { QuickVibrate(); }

void VibrationInitiator::QuickVibrateCurrentPallete() { QuickVibrate(); }

void VibrationInitiator::SetCurrentQuickPallete(VibrationPalleteType type) { currentQuickVibratePallete = PalleteOf(type); }

void VibrationInitiator::DiscardCurrentQuickPallete() {
    currentQuickVibratePallete = PalleteOf(VibrationPalleteType::Default);
}

void VibrationInitiator::UpdateVibrationByType(VibrationPalleteType type) {
    if (!isActive || !PlayerData::Instance()->settings.Value().isVibrationEnable) return;
    // A type without a palette of its own gets the Default one, so a repeated request for it
    // passes this check; StartVibrationLoop then refuses because the loop is already running.
    if (currentVibrationPallete && currentVibrationPallete->vibrationPalleteType == type) return;
    currentVibrationPallete = PalleteOf(type);
    if (isOnAndroidEnabled) StartVibrationLoop();
}

void VibrationInitiator::StopVibration() {
    vibrationLoop.Stop();
    vibrationLoop = {};
    // With no palette set, the next request passes the same-type check, so the same action can
    // start the loop again.
    currentVibrationPallete = nullptr;
    // The loop has no end at which it could lower this itself; left raised, it would keep
    // StartVibrationLoop from starting another.
    _isActive = false;
}

void VibrationInitiator::AmountOfQuickVibrate(int amount, float delay) {
    if (!_isInDoubleVibrateProcess) StartSequence(QuickVibrateSeries(amount, delay));
}

void VibrationInitiator::VibrateByType(engine::HapticType type) {
    if (GatesOpen()) engine::Haptics::Play(type, engine::HapticRumble::Never);
}

bool VibrationInitiator::GatesOpen() const {
    return isActive && PlayerData::Instance()->settings.Value().isVibrationEnable && isOnAndroidEnabled;
}

const VibrationInitiator::VibrationPallete* VibrationInitiator::PalleteOf(VibrationPalleteType type) const {
    // One pass serves both searches: with BeachCut and Default listed, a request for Hoover finds
    // no match and ends with Default, while an exact match returns at once even if a Default came
    // before it.
    const VibrationPallete* fallback = nullptr;
    for (const VibrationPallete& pallete : vibrationPalletes) {
        if (pallete.vibrationPalleteType == type) return &pallete;
        if (!fallback && pallete.vibrationPalleteType == VibrationPalleteType::Default) fallback = &pallete;
    }
    return fallback;
}

void VibrationInitiator::StartVibrationLoop() {
    if (!GatesOpen() || vibrationLoop.IsRunning() || _isActive) return;
    if (!currentVibrationPallete) {
        engine::Log::Error("[VibrationInitiator] No Default palette to vibrate with");
        return;
    }
    engine::Log::Info("upd");
    vibrationLoop = StartSequence(VibrationLoop());
}

engine::Sequence VibrationInitiator::VibrationLoop() {
    _isActive = true;
    // Fixed now: retargeting the loop changes its palette, not its pace.
    const float interval = engine::Time::deltaTime() * currentVibrationPallete->FrameDelay();
    engine::Log::Info(engine::ToText(interval));
    for (;;) {
        QuickVibrate();
        co_await engine::Wait(interval);
    }
}

engine::Sequence VibrationInitiator::QuickVibrateSeries(int amount, float delay) {
    _isInDoubleVibrateProcess = true;
    for (int i = 0; i < amount; ++i) {
        QuickVibrate();
        co_await engine::Wait(delay);
    }
    // Lowered after the wait that follows the last tap: three taps 0.1 s apart block another
    // series for about 0.3 s.
    _isInDoubleVibrateProcess = false;
}

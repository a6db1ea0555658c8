#pragma once

#include <vector>

#include "engine/device/HapticType.h"
#include "engine/math/Vector2.h"
#include "engine/sequence/Sequence.h"
#include "game/core/Singleton.h"

// The game's haptics: single taps for game events and a repeating loop for continuous actions,
// its interval taken from a palette chosen by type. Every haptic passes three gates: the master
// switch, the player's saved vibration setting and the platform switch.
class VibrationInitiator : public Singleton<VibrationInitiator> {
public:
    enum class VibrationPalleteType : int; // VibrationPalleteType.h
    struct VibrationPallete;               // VibrationPallete.h

    void QuickVibrate();
    // The values are not used: every haptic is of `_hapticType`.
    void QuickVibrate(float intetns, float sharpnes);
    void QuickVibrateCurrentPallete();
    void SetCurrentQuickPallete(VibrationPalleteType type);
    void DiscardCurrentQuickPallete();
    // Starts the repeating loop, or retargets a running one to another palette; a running loop
    // keeps the interval it started with.
    void UpdateVibrationByType(VibrationPalleteType type);
    void StopVibration();
    // `amount` haptics `delay` seconds of game time apart, unless such a series is running.
    void AmountOfQuickVibrate(int amount, float delay);
    void VibrateByType(engine::HapticType type);

    const std::vector<VibrationPallete>& VibrationPalletes() const { return vibrationPalletes; }
    const VibrationPallete* CurrentQuickVibratePallete() const { return currentQuickVibratePallete; }
    // The palette of the repeating loop; null after StopVibration.
    const VibrationPallete* CurrentVibrationPallete() const { return currentVibrationPallete; }

    // Editor values.
    bool isActive = false;
    // The platform switch, the third gate of every haptic.
    bool isOnAndroidEnabled = true;
    bool isOnIosEnabled = true;
    engine::Vector2 quickVibrateIntSharp{1, 1};
    engine::HapticType _hapticType = engine::HapticType::LightImpact;
    // Scene data, complete before set-up: the current palettes point into it.
    std::vector<VibrationPallete> vibrationPalletes;

protected:
    void Setup() override;

private:
    bool GatesOpen() const;
    // The first palette of the type, else the first Default one; null when there is neither.
    const VibrationPallete* PalleteOf(VibrationPalleteType type) const;
    void StartVibrationLoop();
    engine::Sequence VibrationLoop();
    engine::Sequence QuickVibrateSeries(int amount, float delay);

    bool _isActive = false;
    engine::SequenceHandle vibrationLoop;
    bool _isInDoubleVibrateProcess = false;
    const VibrationPallete* currentVibrationPallete = nullptr;
    const VibrationPallete* currentQuickVibratePallete = nullptr;
};

// The nested types have files of their own; they need the class above.
#include "game/interface/VibrationPallete.h"
#include "game/interface/VibrationPalleteType.h"

#pragma once

#include "game/interface/VibrationInitiator.h"

// One palette of the repeating haptic loop. The Android values are the ones read; only the frame
// delay shapes anything, the loop's interval in frames.
struct VibrationInitiator::VibrationPallete {
    float Intensity() const { return androidIntensity; }
    float Sharpness() const { return androidSharpness; }
    float FrameDelay() const { return static_cast<float>(androidFrameDelay); }

    VibrationPalleteType vibrationPalleteType{};
    float androidIntensity = 0.5f;
    float androidSharpness = 0.1f;
    int androidFrameDelay = 4;
    float iosIntensity = 0.5f;
    float iosSharpness = 0.1f;
    int iosFrameDelay = 4;
};

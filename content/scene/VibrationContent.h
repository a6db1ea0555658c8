#pragma once

class VibrationInitiator;

// The haptics service of the main scene, a root object: switched on, light taps, and a palette
// for every type, the Default one at a frame delay of 4. Build it inside the scene's
// construction scope, so that its set-up sees the palettes.
class VibrationContent {
public:
    static constexpr int kDefaultFrameDelay = 4;

    static VibrationInitiator& BuildVibrationInitiator();
};

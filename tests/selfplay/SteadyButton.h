#pragma once

#include "engine/ui/Button.h"

namespace selfplay {

class Gesture;

// A button is tapped in its middle only once it has been pressable for a while, as a player
// waits for a screen to settle before pressing.
class SteadyButton {
public:
    // True on the frame the tap is queued.
    bool TapWhenSteady(const engine::Button* button, Gesture& gesture);
    void Reset() { seen_ = nullptr, frames_ = 0; }

    // 0.4 s at 60 Hz.
    static constexpr int kSteadyFrames = 24;

private:
    const engine::Button* seen_ = nullptr;
    int frames_ = 0;
};

} // namespace selfplay

#pragma once

// The clip groups of the sound catalogue the capsule variants play, for
// SoundContent::GameGroup (the standard hold hum is the Sound's own).
class CapsuleSoundGroups {
public:
    // The rocket's hold sound: its fuse fizzing, looping.
    static constexpr const char* kRocketHold = "capsule.rocketHold";
    static constexpr const char* kRocketLaunch = "capsule.rocketLaunch";
    // A capsule's opening: party poppers.
    static constexpr const char* kConfettiPop = "capsule.confettiPop";
};

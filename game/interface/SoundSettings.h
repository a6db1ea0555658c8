#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"

// The mixer and the names of its two exposed group volumes.
struct SoundSettings {
    static constexpr float kOnDecibels = 0.0f;
    static constexpr float kOffDecibels = -80.0f;

    // The exposed volume `mixGroupName` to 0 dB, or to -80 dB when not `enabled`. An unknown
    // name, or no mixer, is an error naming it and changes nothing.
    void MixGroupEnabled(const std::string& mixGroupName, bool enabled);

    std::shared_ptr<engine::AudioMixer> mix;
    std::string gameSound;
    std::string music;
};

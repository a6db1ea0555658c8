#pragma once

#include <string>

namespace engine {

class AudioMixer;

// A bus of a mixer: sources routed here are scaled by its volume and every parent's.
class AudioMixerGroup {
public:
    // At or below this a volume is silence.
    static constexpr float kSilentDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    // 0 at or below -80 dB exactly, else 10^(dB/20).
    static float DecibelsToGain(float decibels);

    const std::string& name() const { return name_; }
    // "Master/Music/Jingles".
    const std::string& path() const { return path_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    AudioMixerGroup* parent() const { return parent_; }

    float volumeDecibels() const { return volumeDecibels_; }
    // Clamped to [-80, 20] dB.
    void SetVolumeDecibels(float decibels);
    // The product of this group's gain and every ancestor's.
    float effectiveGain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);

    AudioMixer* mixer_;
    std::string name_;
    std::string path_;
    AudioMixerGroup* parent_;
    float volumeDecibels_ = 0.0f;
};

} // namespace engine

/*
 * Holds one group's volume in decibels and turns it into linear gain, multiplied up the parent
 * chain.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float AudioMixerGroup::DecibelsToGain(float decibels) {
    if (decibels <= kSilentDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

// The path reads name_, not `name`, which has been moved from by then. It is built once from the
// parent's path.
AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : mixer_(&mixer), name_(std::move(name)), path_(parent ? parent->path_ + "/" + name_ : name_), parent_(parent) {}

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
    volumeDecibels_ = Mathf::Clamp(decibels, kSilentDecibels, kMaxDecibels);
}

float AudioMixerGroup::effectiveGain() const {
    float gain = 1.0f;
    // Stops early once a silent group makes the product 0. A group at -20 dB under a master at -20
    // dB gives 0.1 x 0.1 = 0.01.
    for (const AudioMixerGroup* group = this; group && gain > 0.0f; group = group->parent_)
        gain *= DecibelsToGain(group->volumeDecibels_);
    return gain;
}

} // namespace engine

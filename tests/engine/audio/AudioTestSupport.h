#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::testing {

// 6000 Hz makes a 1/60 s frame exactly 100 samples.
inline constexpr int kToneFrequency = 6000;

// A clip whose values tell where they came from: a sine per channel, a different pitch each.
inline std::shared_ptr<AudioClip> Tone(const std::string& name, int samples, int channels = 1,
                                       int frequency = kToneFrequency) {
    auto clip = AudioClip::Create(name, samples, channels, frequency);
    std::vector<float> values(static_cast<size_t>(samples) * static_cast<size_t>(channels));
    for (size_t i = 0; i < values.size(); ++i) {
        size_t frame = i / static_cast<size_t>(channels), channel = i % static_cast<size_t>(channels);
        values[i] = 0.5f * std::sin(0.01f * static_cast<float>((channel + 1) * frame));
    }
    clip->SetData(values, 0);
    return clip;
}

// A source on a fresh object, not playing on awake.
inline AudioSource& AddSource(const std::string& name, std::shared_ptr<AudioClip> clip = nullptr) {
    AudioSource& source = GameObject::Create(name).AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(std::move(clip));
    return source;
}

inline NullAudioBackend& NullBackend() {
    return dynamic_cast<NullAudioBackend&>(Scene::Current().System<AudioSystem>().backend());
}

// The voices of the null backend that play `clip`.
inline std::vector<const NullAudioBackend::Voice*> VoicesOf(const std::shared_ptr<AudioClip>& clip) {
    std::vector<const NullAudioBackend::Voice*> found;
    for (const auto& voice : NullBackend().voices())
        if (voice.inUse && voice.clip == clip) found.push_back(&voice);
    return found;
}

} // namespace engine::testing

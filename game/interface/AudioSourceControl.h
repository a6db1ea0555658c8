#pragma once

namespace engine {
class AudioSource;
}

// Finds a free one-shot source in the pool.
class AudioSourceControl {
public:
    // The first source of SourcePool::sources, in list order, that is not playing; null when
    // every one is.
    static engine::AudioSource* GetNextAudioSource();
};

#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

// The fixed set of sources one-shots play on. Nothing ever adds to it: a sound that finds
// every source busy is dropped.
class SourcePool : public Singleton<SourcePool> {
public:
    std::vector<engine::Ref<engine::AudioSource>> sources;

protected:
    // Makes the pool's sources fully spatial or flat, as Sound::Use3D says.
    void Setup() override;
};

#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// An authoring aid: a source to audition clip groups on while content is made. In a running
// game it silences its source and switches its object off.
class SoundPreview : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> source;

protected:
    // No clip, no mixer group, volume 1, pitch 1; then the object goes off.
    void OnCreate() override;
};

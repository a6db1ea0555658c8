/*
 * Scans the pool and reserves nothing: two calls with no play between them can return the same
 * source.
 */
#include "game/interface/AudioSourceControl.h"

#include "engine/audio/AudioSource.h"
#include "game/interface/SourcePool.h"

engine::AudioSource* AudioSourceControl::GetNextAudioSource() {
    for (const auto& source : SourcePool::Instance()->sources)
        if (source && !source->isPlaying()) return source.get();
    return nullptr;
}

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {
class AudioSource;
}

// A clip group: interchangeable clips with the mixer group, volume and pitch they play at.
// Pooled plays take the first idle source of the SourcePool and drop the sound when every
// source is busy; the given-source play stacks one-shots on the source it is handed. A group
// without the clip a play needs logs an error naming the group and plays nothing.
class SoundData {
public:
    // The asset's name, for messages.
    std::string name;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    std::shared_ptr<engine::AudioMixerGroup> output;
    float volume = 1;
    float pitch = 1;
    // Kept with the asset; no play applies them.
    float minDistance = 2;
    float maxDistance = 10;
    // The clip the given-source path chose last.
    std::shared_ptr<engine::AudioClip> lastPlayed;

    // A random clip other than the last one, once on an idle pooled source.
    void Play();
    // The same at a pitch drawn from [pitch, pitch + pitchRange].
    void Play(float pitchRange);
    // The clip at `index`; lastIndex stays.
    void Play(int index);
    // The clip at lastIndex, then lastIndex moves on, wrapping to 0.
    void PlayNext();
    void PlayNext(float pitchRange);
    // Once on `funnel`, at a pitch drawn from [pitch, pitch + pitchRange]; the source keeps its
    // own mixer group and is not asked whether it is idle.
    void Play(engine::AudioSource& funnel, float pitchRange);

    // The index the pooled choices played last; 0 when the asset is loaded.
    int lastIndex() const { return lastIndex_; }
    void SetLastIndex(int index) { lastIndex_ = index; }

    // False, with an error naming the group, when it has no clip at `index`.
    bool HasClip(int index) const;

private:
    // Any index but lastIndex; a single clip keeps lastIndex as it is.
    int RandomIndex();
    // Any clip but lastPlayed, by identity; clip 0 when there is no other.
    std::shared_ptr<engine::AudioClip> RandomClip();
    // An idle pooled source routed to this group at its volume; null when the pool is busy or
    // the group has no clip at `index`.
    engine::AudioSource* TakeSource(int index) const;
    float RandomPitch(float pitchRange) const;
    void PlayClip(engine::AudioSource& source, float sourcePitch, int index);
    void PlayRandomOn(engine::AudioSource& source, float sourcePitch);
    void PlayNextOn(engine::AudioSource& source, float sourcePitch);

    int lastIndex_ = 0;
};

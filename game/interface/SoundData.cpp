/*
 * Chooses a clip and plays it once, either on a source taken from the pool or on one the caller
 * hands in. Pooled plays go through TakeSource, which checks the clip index and sets up the
 * source, and then PlayClip. Random and sequential pooled plays share lastIndex_, while the
 * given-source play keeps its own memory in lastPlayed, so neither path knows what the other chose
 * last.
 */
#include "game/interface/SoundData.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "game/interface/AudioSourceControl.h"

void SoundData::Play() {
    if (engine::AudioSource* source = TakeSource(0)) PlayRandomOn(*source, pitch);
}

void SoundData::Play(float pitchRange) {
    if (engine::AudioSource* source = TakeSource(0)) PlayRandomOn(*source, RandomPitch(pitchRange));
}

void SoundData::Play(int index) {
    if (engine::AudioSource* source = TakeSource(index)) PlayClip(*source, pitch, index);
}

void SoundData::PlayNext() {
    // lastIndex_ can come from SetLastIndex, so TakeSource checks that very index before it is
    // played.
    if (engine::AudioSource* source = TakeSource(lastIndex_)) PlayNextOn(*source, pitch);
}

void SoundData::PlayNext(float pitchRange) {
    if (engine::AudioSource* source = TakeSource(lastIndex_)) PlayNextOn(*source, RandomPitch(pitchRange));
}

void SoundData::Play(engine::AudioSource& funnel, float pitchRange) {
    // RandomClip relies on this: it falls back to clips.front(), which needs a non-empty list.
    if (!HasClip(0)) return;
    funnel.SetPitch(RandomPitch(pitchRange));
    funnel.SetVolume(volume);
    funnel.PlayOneShot(RandomClip());
}

bool SoundData::HasClip(int index) const {
    if (clips.empty()) {
        engine::Log::Error(engine::Format("Sound group '{0}' has no clips; nothing plays", name));
        return false;
    }
    if (index < 0 || index >= static_cast<int>(clips.size()) || !clips[static_cast<size_t>(index)]) {
        engine::Log::Error(
            engine::Format("Sound group '{0}' has no clip {1} ({2} clips); nothing plays", name, index, clips.size()));
        return false;
    }
    return true;
}

int SoundData::RandomIndex() {
    int count = static_cast<int>(clips.size());
    // With one clip the candidate list below could end up empty, leaving nothing to draw from.
    if (count == 1) return 0;
    std::vector<int> candidates;
    candidates.reserve(clips.size());
    for (int index = 0; index < count; ++index)
        if (index != lastIndex_) candidates.push_back(index);
    // With three clips and lastIndex_ at 1, the candidates are 0 and 2.
    lastIndex_ = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return lastIndex_;
}

std::shared_ptr<engine::AudioClip> SoundData::RandomClip() {
    std::vector<const std::shared_ptr<engine::AudioClip>*> candidates;
    candidates.reserve(clips.size());
    for (const auto& clip : clips)
        if (clip != lastPlayed) candidates.push_back(&clip);
    // Reached when every entry is the clip played last, as with a single clip or the same clip
    // listed twice.
    if (candidates.empty()) return clips.front();
    lastPlayed = *candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return lastPlayed;
}

engine::AudioSource* SoundData::TakeSource(int index) const {
    if (!HasClip(index)) return nullptr;
    engine::AudioSource* source = AudioSourceControl::GetNextAudioSource();
    if (!source) return nullptr;
    // Pooled sources are reused by different groups, so routing and volume are set again for each
    // play.
    source->SetOutputAudioMixerGroup(output);
    source->SetVolume(volume);
    return source;
}

float SoundData::RandomPitch(float pitchRange) const { return engine::Random::Range(pitch, pitch + pitchRange); }

void SoundData::PlayClip(engine::AudioSource& source, float sourcePitch, int index) {
    source.SetPitch(sourcePitch);
    source.PlayOneShot(clips[static_cast<size_t>(index)]);
}

void SoundData::PlayRandomOn(engine::AudioSource& source, float sourcePitch) {
    PlayClip(source, sourcePitch, RandomIndex());
}

void SoundData::PlayNextOn(engine::AudioSource& source, float sourcePitch) {
    PlayClip(source, sourcePitch, lastIndex_);
    // With three clips the index runs 0, 1, 2, 0.
    lastIndex_ = (lastIndex_ + 1) % static_cast<int>(clips.size());
}

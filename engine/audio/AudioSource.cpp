/*
 * Plays one main clip and any number of overlapping one-shots through voices borrowed from the
 * audio backend. Enabling registers the source with the scene's AudioSystem, which playback goes
 * through; disabling stops it and unregisters. The source remembers its voice ids and must release
 * each exactly once, since a freed id can be given out again. Property changes only touch fields,
 * and PushSettings carries them to the running voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

AudioSource::~AudioSource() {
    if (!system_) return;
    // Comes before Unregister, because releasing goes through system_.
    ReleaseVoices();
    system_->Unregister(*this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Silences one-shots as well, and clears a start position chosen for the old clip. Setting the
    // same clip again returns earlier and interrupts nothing.
    Stop();
    clip_ = std::move(clip);
}

// NaN would poison play positions and gains, so it is ignored.
void AudioSource::SetVolume(float volume) {
    if (!std::isnan(volume)) volume_ = Mathf::Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isnan(pitch)) pitch_ = Mathf::Clamp(pitch, 0.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
    if (!std::isnan(blend)) spatialBlend_ = Mathf::Clamp01(blend);
}

void AudioSource::OnEnable() {
    // Must come before Play, which refuses to run without a system.
    gameObject().scene().System<AudioSystem>().Register(*this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    if (!system_) return;
    Stop();
    system_->Unregister(*this);
}

float AudioSource::effectiveGain() const {
    if (mute_) return 0.0f;
    return volume_ * (outputGroup_ ? outputGroup_->effectiveGain() : 1.0f);
}

VoiceSettings AudioSource::MainSettings() const {
    VoiceSettings settings;
    settings.gain = effectiveGain();
    settings.pitch = pitch_;
    settings.loop = loop_;
    settings.spatialBlend = spatialBlend_;
    if (spatialBlend_ > 0.0f) settings.position = transform().position();
    return settings;
}

VoiceSettings AudioSource::OneShotSettings(VoiceSettings main, float volumeScale) {
    main.gain *= volumeScale;
    // A looping voice never counts as finished, so a looping one-shot would hold its voice until
    // Stop.
    main.loop = false;
    return main;
}

bool AudioSource::CanPlay() const {
    if (system_) return true;
    Log::Warning("Can't play a disabled audio source on '" + name() + "'");
    return false;
}

// Returns -1 when no voice is free. A voice started while the source is paused is held too, so a
// one-shot played during a pause is heard after UnPause.
int AudioSource::StartVoice(std::shared_ptr<const AudioClip> clip, int startSample, const VoiceSettings& settings) {
    int voice = system_->StartVoice(std::move(clip), startSample, settings);
    if (voice >= 0 && paused_) system_->backend().SetPaused(voice, true);
    return voice;
}

void AudioSource::Play() {
    if (!CanPlay() || !clip_) return;
    // Clears paused_ before StartVoice, which would otherwise pause the new voice. Paused
    // one-shots resume as well.
    UnPause();
    // Released before the new voice is requested, so a restart can reuse the slot when the others
    // are busy.
    if (mainVoice_ >= 0) system_->backend().Release(mainVoice_);
    int start = std::min(startSample_, clip_->samples() - 1);
    // The chosen start position counts for one Play; the next begins at 0.
    startSample_ = 0;
    mainVoice_ = StartVoice(clip_, start, MainSettings());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot on '" + name() + "' was called without a clip");
        return;
    }
    if (!CanPlay()) return;
    float scale = volumeScale > 0.0f ? volumeScale : 0.0f; // NaN too
    int voice = StartVoice(std::move(clip), 0, OneShotSettings(MainSettings(), scale));
    // The scale is kept so PushSettings can apply it again. With no free voice the one-shot is
    // dropped.
    if (voice >= 0) oneShots_.push_back({voice, scale});
}

void AudioSource::Stop() {
    ReleaseVoices();
    paused_ = false;
    startSample_ = 0;
}

void AudioSource::Pause() {
    // Without voices nothing is paused, so a later one-shot isn't held back by an earlier Pause
    // call.
    if (!system_ || !HasVoices() || paused_) return;
    paused_ = true;
    AudioBackend& backend = system_->backend();
    if (mainVoice_ >= 0) backend.SetPaused(mainVoice_, true);
    for (const OneShot& shot : oneShots_) backend.SetPaused(shot.voice, true);
}

// Uses system_ unchecked: Pause sets paused_ only with a system, and OnDisable clears it through
// Stop before unregistering.
void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioBackend& backend = system_->backend();
    if (mainVoice_ >= 0) backend.SetPaused(mainVoice_, false);
    for (const OneShot& shot : oneShots_) backend.SetPaused(shot.voice, false);
}

// One-shots count too. A voice that has finished but isn't released yet doesn't.
bool AudioSource::isPlaying() const {
    if (paused_ || !system_) return false;
    AudioBackend& backend = system_->backend();
    if (mainVoice_ >= 0 && !backend.IsFinished(mainVoice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return !backend.IsFinished(shot.voice); });
}

// Without a main voice this is the position the next Play will start from.
int AudioSource::timeSamples() const {
    if (mainVoice_ >= 0) return system_->backend().position(mainVoice_);
    return startSample_;
}

// Seeks the running main voice, or sets the next start when there is none. For a clip of 100
// samples, 500 becomes 99; without a clip the position is 0.
void AudioSource::SetTimeSamples(int samples) {
    int last = clip_ ? clip_->samples() - 1 : 0;
    int sample = std::clamp(samples, 0, last);
    if (mainVoice_ >= 0) system_->backend().SetPosition(mainVoice_, sample);
    else startSample_ = sample;
}

float AudioSource::time() const {
    if (!clip_) return 0.0f;
    return static_cast<float>(timeSamples()) / static_cast<float>(clip_->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!clip_ || std::isnan(seconds)) return;
    double samples = static_cast<double>(seconds) * clip_->frequency();
    // Rounds to the nearest sample and clamps before the cast, since converting infinity or a huge
    // value to int is undefined. At 44100 Hz, 0.25 s gives 11025. The clip's full length passes
    // here and SetTimeSamples lowers it to the last sample.
    SetTimeSamples(static_cast<int>(std::clamp(samples + 0.5, 0.0, static_cast<double>(clip_->samples()))));
}

void AudioSource::ReleaseFinishedVoices() {
    AudioBackend& backend = system_->backend();
    if (mainVoice_ >= 0 && backend.IsFinished(mainVoice_)) {
        backend.Release(mainVoice_);
        // Forgets the id, as the backend may give it to another source. timeSamples then falls
        // back to startSample_, which Play reset to 0.
        mainVoice_ = -1;
    }
    std::erase_if(oneShots_, [&](const OneShot& shot) {
        if (!backend.IsFinished(shot.voice)) return false;
        backend.Release(shot.voice);
        return true;
    });
}

// One-shots follow the source's current volume, pitch and position, each with its own scale: gain
// 0.5 and scale 0.5 give 0.25.
void AudioSource::PushSettings() {
    if (!HasVoices()) return;
    AudioBackend& backend = system_->backend();
    VoiceSettings main = MainSettings();
    if (mainVoice_ >= 0) backend.Update(mainVoice_, main);
    for (const OneShot& shot : oneShots_) backend.Update(shot.voice, OneShotSettings(main, shot.volumeScale));
}

void AudioSource::ReleaseVoices() {
    if (!system_) return;
    AudioBackend& backend = system_->backend();
    if (mainVoice_ >= 0) backend.Release(mainVoice_);
    for (const OneShot& shot : oneShots_) backend.Release(shot.voice);
    // Forgetting the ids makes a second call harmless, as when the destructor follows a Stop.
    mainVoice_ = -1;
    oneShots_.clear();
}

} // namespace engine

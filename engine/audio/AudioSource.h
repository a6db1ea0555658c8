#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays clips from its object: one main clip (Play, with a play position) and any number of
// overlapping one-shots. It plays only while active and enabled; disabling it or its object stops
// everything. Pause holds the whole source: its one-shots, and those started while it is paused.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops what the source plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return outputGroup_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { outputGroup_ = std::move(group); }

    float volume() const { return volume_; }
    // Setters clamp to their range and ignore NaN.
    void SetVolume(float volume); // [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float pitch); // [0, 3]; sound plays forward only
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend); // [0, 1]
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Restarts the clip from timeSamples (0 unless set while stopped).
    void Play();
    // Plays `clip` once on top of whatever this source plays, scaled by `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // The main clip or a one-shot is playing (and not paused).
    bool isPlaying() const;

    // Play position of the main clip in samples; set while stopped, it is where Play starts.
    int timeSamples() const;
    void SetTimeSamples(int samples);
    float time() const;
    void SetTime(float seconds);

    // volume x the output group's chain, 0 when muted.
    float effectiveGain() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct OneShot {
        int voice;
        float volumeScale;
    };

    VoiceSettings MainSettings() const;
    static VoiceSettings OneShotSettings(VoiceSettings main, float volumeScale);
    bool CanPlay() const;
    int StartVoice(std::shared_ptr<const AudioClip> clip, int startSample, const VoiceSettings& settings);
    bool HasVoices() const { return mainVoice_ >= 0 || !oneShots_.empty(); }
    // Called by the system: at frame start, and once game code has run.
    void ReleaseFinishedVoices();
    void PushSettings();
    // Stops every voice; the source keeps its position and pause state.
    void ReleaseVoices();

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> outputGroup_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    float spatialBlend_ = 0.0f;
    bool playOnAwake_ = true;

    AudioSystem* system_ = nullptr; // while enabled
    int systemSlot_ = -1;
    int mainVoice_ = -1;
    int startSample_ = 0;
    bool paused_ = false;
    std::vector<OneShot> oneShots_;
};

} // namespace engine

#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing but keeps every voice's state, and moves play positions on with the frame
// clock (frequency x pitch samples a second), so headless runs hear the same timeline as players.
class NullAudioBackend final : public AudioBackend {
public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position = 0;
        bool inUse = false;
        bool paused = false;
        bool finished = false;
    };

    explicit NullAudioBackend(int voiceCount = kMaxVoices);

    std::string_view name() const override { return "null"; }
    int Play(std::shared_ptr<const AudioClip> clip, int startSample, const VoiceSettings& settings) override;
    void Update(int voice, const VoiceSettings& settings) override;
    void SetPaused(int voice, bool paused) override;
    void Release(int voice) override;
    bool IsFinished(int voice) const override;
    int position(int voice) const override;
    void SetPosition(int voice, int sample) override;
    void SetListener(Vector3 position, Quaternion rotation) override { listenerPosition_ = position; }
    void Advance(double seconds) override;

    // For tests and debugging tools: every voice slot, free ones included.
    std::span<const Voice> voices() const { return voices_; }
    Vector3 listenerPosition() const { return listenerPosition_; }

private:
    std::vector<Voice> voices_;
    Vector3 listenerPosition_;
};

} // namespace engine

#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// What a playing voice sounds like this frame.
struct VoiceSettings {
    float gain = 1.0f; // linear: volume x one-shot scale x group gain, 0 when muted
    float pitch = 1.0f;
    bool loop = false;
    float spatialBlend = 0.0f; // 0 heard at the listener, 1 at `position`
    Vector3 position;          // world position of the source

    bool operator==(const VoiceSettings&) const = default;
};

// Where sound goes. A voice plays one clip; sources own the voices they start and release
// them. Voice ids are small indices, valid from Play until Release.
class AudioBackend {
public:
    static constexpr int kMaxVoices = 32;

    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;

    // A voice playing `clip` from `startSample`, or -1 when every voice is busy.
    virtual int Play(std::shared_ptr<const AudioClip> clip, int startSample, const VoiceSettings& settings) = 0;
    virtual void Update(int voice, const VoiceSettings& settings) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    // Stops the voice and frees it.
    virtual void Release(int voice) = 0;
    // A voice that is not looping and reached the end of its clip.
    virtual bool IsFinished(int voice) const = 0;
    // Play position in samples.
    virtual int position(int voice) const = 0;
    virtual void SetPosition(int voice, int sample) = 0;

    virtual void SetListener(Vector3 position, Quaternion rotation) = 0;
    // Once a frame, with the unscaled time since the last frame.
    virtual void Advance(double seconds) {}
};

} // namespace engine

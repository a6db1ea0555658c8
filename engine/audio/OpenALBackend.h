#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Sound through OpenAL Soft: one AL source per voice, a static buffer per clip (uploaded on
// first play, again after SetData). Spatial blend moves the source between the listener and
// its world position; AL is right-handed, so z is mirrored on the way in.
class OpenALBackend final : public AudioBackend {
public:
    // Opens `deviceName` (the default device when null); null with `error` set on failure.
    static std::unique_ptr<OpenALBackend> Open(const char* deviceName, std::string& error);
    ~OpenALBackend() override;
    OpenALBackend(const OpenALBackend&) = delete;
    OpenALBackend& operator=(const OpenALBackend&) = delete;

    std::string_view name() const override { return "OpenAL"; }
    int Play(std::shared_ptr<const AudioClip> clip, int startSample, const VoiceSettings& settings) override;
    void Update(int voice, const VoiceSettings& settings) override;
    void SetPaused(int voice, bool paused) override;
    void Release(int voice) override;
    bool IsFinished(int voice) const override;
    int position(int voice) const override;
    void SetPosition(int voice, int sample) override;
    void SetListener(Vector3 position, Quaternion rotation) override;

    // For tests that watch AL state: voices are handed out lowest index first.
    ALuint sourceOf(int voice) const { return voices_[voice].source; }
    bool inUse(int voice) const { return voices_[voice].inUse; }

private:
    struct Voice {
        ALuint source = 0;
        ALuint buffer = 0;
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings applied;
        bool inUse = false;
    };
    struct CachedBuffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned long long version;
        ALuint buffer;
    };
    struct BufferUse {
        int voices = 0;
        bool cached = true; // still the current upload of its clip
    };

    OpenALBackend(ALCdevice* device, ALCcontext* context);
    int FreeVoice();
    void Apply(Voice& voice, const VoiceSettings& settings);
    ALuint AcquireBuffer(const std::shared_ptr<const AudioClip>& clip);
    ALuint Upload(const AudioClip& clip);
    void ReleaseBuffer(ALuint buffer);
    void Uncache(ALuint buffer);
    void DropExpiredClips();

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Voice> voices_;
    std::unordered_map<const AudioClip*, CachedBuffer> cache_;
    std::unordered_map<ALuint, BufferUse> buffers_;
    bool floatBuffers_ = false;
    Vector3 listenerPosition_;
};

} // namespace engine

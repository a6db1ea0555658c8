#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioListener;
class AudioSource;

enum class AudioBackendKind { Null, OpenAL };

// The scene's sound: owns the backend, moves voices on at frame start and hands them the
// sources' settings once game code has run. Play positions run on unscaled time, so sound
// goes on while the game is paused by a time scale of 0.
class AudioSystem final : public EngineSystem {
public:
    // The backend systems start with; null unless the app asks for OpenAL (headless never does).
    static void SetDefaultBackend(AudioBackendKind kind) { defaultBackend_ = kind; }
    static AudioBackendKind defaultBackend() { return defaultBackend_; }

    AudioSystem();
    ~AudioSystem() override;

    int order() const override { return 50; }
    void BeforeFrame() override;
    void Render() override;

    // Switching backends stops every source.
    void UseNullBackend();
    // False, with one warning, when the device can't be opened; the null backend is kept.
    bool UseOpenALBackend(const char* deviceName = nullptr);
    AudioBackendKind backendKind() const { return kind_; }
    AudioBackend& backend() { return *backend_; }
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

private:
    friend class AudioSource;
    friend class AudioListener;

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    // A backend voice, or -1 (warned once) when all are busy.
    int StartVoice(std::shared_ptr<const AudioClip> clip, int startSample, const VoiceSettings& settings);
    void ReplaceBackend(std::unique_ptr<AudioBackend> backend, AudioBackendKind kind);

    static inline AudioBackendKind defaultBackend_ = AudioBackendKind::Null;

    std::unique_ptr<AudioBackend> backend_;
    AudioBackendKind kind_ = AudioBackendKind::Null;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    double lastUnscaledTime_;
    bool warnedVoiceLimit_ = false;
};

} // namespace engine

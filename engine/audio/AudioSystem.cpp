/*
 * Ties registered sources and listeners to one backend. The frame calls walk the same list of
 * sources: BeforeFrame moves the backend's clock on and then lets them give back ended voices,
 * while Render sets the listener and then pushes their settings. Voice numbers mean something only
 * to the backend that gave them out, so sources drop theirs before it is replaced or destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

AudioSystem::AudioSystem()
    : backend_(std::make_unique<NullAudioBackend>()), lastUnscaledTime_(Time::unscaledTimeAsDouble()) {
    // The null backend is already in place, so backend_ stays usable when the device can't be
    // opened.
    if (defaultBackend_ == AudioBackendKind::OpenAL) UseOpenALBackend();
}

AudioSystem::~AudioSystem() {
    // Runs while backend_ still exists, since members are destroyed after this body. Sources that
    // live on are left unregistered.
    for (AudioSource* source : sources_) {
        source->ReleaseVoices();
        source->system_ = nullptr;
        source->systemSlot_ = -1;
    }
}

void AudioSystem::UseNullBackend() { ReplaceBackend(std::make_unique<NullAudioBackend>(), AudioBackendKind::Null); }

bool AudioSystem::UseOpenALBackend(const char* deviceName) {
    std::string error;
    std::unique_ptr<OpenALBackend> backend = OpenALBackend::Open(deviceName, error);
    if (!backend) {
        Log::Warning("Audio is off: " + error + "; going on without sound");
        return false;
    }
    ReplaceBackend(std::move(backend), AudioBackendKind::OpenAL);
    return true;
}

void AudioSystem::ReplaceBackend(std::unique_ptr<AudioBackend> backend, AudioBackendKind kind) {
    for (AudioSource* source : sources_) source->Stop();
    backend_ = std::move(backend);
    kind_ = kind;
}

void AudioSystem::BeforeFrame() {
    double now = Time::unscaledTimeAsDouble();
    // A clock that went back counts as no time passed. Advancing first lets voices that end in
    // this step be released in the same frame.
    backend_->Advance(std::max(now - lastUnscaledTime_, 0.0));
    lastUnscaledTime_ = now;
    for (AudioSource* source : sources_) source->ReleaseFinishedVoices();
}

void AudioSystem::Render() {
    if (AudioListener* heard = listener()) {
        Transform& at = heard->transform();
        backend_->SetListener(at.position(), at.rotation());
    } else {
        backend_->SetListener(Vector3::zero(), Quaternion::identity());
    }
    for (AudioSource* source : sources_) source->PushSettings();
}

void AudioSystem::Register(AudioSource& source) {
    if (source.system_) return;
    source.system_ = this;
    source.systemSlot_ = static_cast<int>(sources_.size());
    sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    if (source.system_ != this) return;
    AudioSource* moved = sources_.back();
    // The last source fills the gap, so removal needs no search: taking A out of A, B, C leaves C,
    // B. When the source is itself the last, it is written over itself and then popped.
    sources_[source.systemSlot_] = moved;
    moved->systemSlot_ = source.systemSlot_;
    sources_.pop_back();
    source.system_ = nullptr;
    source.systemSlot_ = -1;
}

void AudioSystem::AddListener(AudioListener& listener) {
    // Adding a listener again moves it to the back, the place listener() reads.
    std::erase(listeners_, &listener);
    listeners_.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) { std::erase(listeners_, &listener); }

int AudioSystem::StartVoice(std::shared_ptr<const AudioClip> clip, int startSample, const VoiceSettings& settings) {
    int voice = backend_->Play(std::move(clip), startSample, settings);
    if (voice < 0 && !warnedVoiceLimit_) {
        warnedVoiceLimit_ = true;
        Log::Warning("Every audio voice is busy; sounds are dropped until one ends");
    }
    return voice;
}

} // namespace engine

/*
 * Maps voice numbers to AL sources and shares one AL buffer among the voices that play the same
 * clip data. Play finds a free slot, acquires the clip's buffer and starts the source; Release
 * undoes this but keeps the source for reuse. cache_ finds the current buffer of a clip, while
 * buffers_ counts the voices using each buffer, outdated ones included. A buffer is deleted once
 * it is neither cached nor used by a voice. AL calls act on the current context, which Open sets
 * up before the object is built.
 */
#include "engine/audio/OpenALBackend.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Clamping comes first because a value beyond full scale wouldn't fit 16 bits. The range is
// symmetric: -1 gives -32767.
ALshort ToPcm16(float value) { return static_cast<ALshort>(std::lround(Mathf::Clamp(value, -1.0f, 1.0f) * 32767.0f)); }

// Mono stays mono; everything else becomes stereo, extra channels folded onto left and right.
std::vector<ALshort> ToPcm16(const AudioClip& clip) {
    int channels = clip.channels();
    int outChannels = channels == 1 ? 1 : 2;
    std::span<const float> values = clip.interleaved();
    std::vector<ALshort> pcm(static_cast<size_t>(clip.samples()) * static_cast<size_t>(outChannels));
    for (size_t frame = 0; frame < static_cast<size_t>(clip.samples()); ++frame) {
        const float* in = values.data() + frame * static_cast<size_t>(channels);
        for (int out = 0; out < outChannels; ++out) {
            float sum = 0.0f;
            int count = 0;
            // Even channels go left and odd ones right, then each side is averaged so that it
            // can't exceed its loudest input. With 6 channels, left takes 0, 2 and 4, right takes
            // 1, 3 and 5.
            for (int c = out; c < channels; c += outChannels, ++count) sum += in[c];
            pcm[frame * static_cast<size_t>(outChannels) + static_cast<size_t>(out)] = ToPcm16(sum / static_cast<float>(count));
        }
    }
    return pcm;
}

} // namespace

std::unique_ptr<OpenALBackend> OpenALBackend::Open(const char* deviceName, std::string& error) {
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        error = deviceName ? Format("audio device '{0}' could not be opened", deviceName)
                           : std::string("no audio device could be opened");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        // The context may exist and still fail to become current. It must go before its device is
        // closed.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "the audio device gave no usable context";
        return nullptr;
    }
    return std::unique_ptr<OpenALBackend>(new OpenALBackend(device, context));
}

OpenALBackend::OpenALBackend(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context), voices_(kMaxVoices) {
    floatBuffers_ = alIsExtensionPresent("AL_EXT_FLOAT32");
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

OpenALBackend::~OpenALBackend() {
    for (Voice& voice : voices_) {
        if (!voice.source) continue;
        alSourceStop(voice.source);
        // AL won't delete a buffer that a source still holds, so the sources are detached and
        // deleted before the buffers. The context and then the device go last, as the calls above
        // need them.
        alSourcei(voice.source, AL_BUFFER, 0);
        alDeleteSources(1, &voice.source);
    }
    for (auto& [buffer, use] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

int OpenALBackend::FreeVoice() {
    for (size_t i = 0; i < voices_.size(); ++i) {
        Voice& voice = voices_[i];
        if (voice.inUse) continue;
        if (!voice.source) {
            // Clears any older error, so the check below judges only alGenSources.
            alGetError();
            alGenSources(1, &voice.source);
            if (alGetError() != AL_NO_ERROR) {
                voice.source = 0;
                return -1;
            }
        }
        return static_cast<int>(i);
    }
    return -1;
}

int OpenALBackend::Play(std::shared_ptr<const AudioClip> clip, int startSample, const VoiceSettings& settings) {
    int index = FreeVoice();
    if (index < 0) return -1;
    // The slot is marked in use only after this succeeds, so a failed upload leaves it free.
    ALuint buffer = AcquireBuffer(clip);
    if (!buffer) return -1;
    Voice& voice = voices_[index];
    voice.inUse = true;
    voice.buffer = buffer;
    voice.clip = std::move(clip);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    // Calls Apply directly, not through Update: a reused source still has its last voice's
    // settings, while `applied` was reset. Settings and offset are in place before the sound
    // starts.
    Apply(voice, settings);
    alSourcei(voice.source, AL_SAMPLE_OFFSET, startSample);
    alSourcePlay(voice.source);
    return index;
}

void OpenALBackend::Update(int voice, const VoiceSettings& settings) {
    Voice& target = voices_[voice];
    // Skips the AL calls when nothing changed, as this may run for a voice in each frame.
    if (settings != target.applied) Apply(target, settings);
}

void OpenALBackend::Apply(Voice& voice, const VoiceSettings& settings) {
    ALuint source = voice.source;
    alSourcef(source, AL_GAIN, std::max(settings.gain, 0.0f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.0f));
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    if (settings.spatialBlend <= 0.0f) {
        // Relative to the listener, the origin is the listener's own position, so the sound has no
        // direction or distance loss wherever the listener goes.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    } else {
        // With the listener at x 0, the source at x 8 and a blend of 0.25, the sound is placed at
        // x 2.
        Vector3 heard = Vector3::Lerp(listenerPosition_, settings.position, settings.spatialBlend);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(source, AL_POSITION, heard.x, heard.y, -heard.z);
    }
    voice.applied = settings;
}

void OpenALBackend::SetPaused(int voice, bool paused) {
    ALuint source = voices_[voice].source;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // The state is checked because alSourcePlay would start a stopped source over; only a paused
    // one may resume.
    if (paused && state == AL_PLAYING) alSourcePause(source);
    else if (!paused && state == AL_PAUSED) alSourcePlay(source);
}

void OpenALBackend::Release(int voice) {
    Voice& target = voices_[voice];
    alSourceStop(target.source);
    // Detached before ReleaseBuffer, which may delete the buffer.
    alSourcei(target.source, AL_BUFFER, 0);
    ReleaseBuffer(target.buffer);
    ALuint source = target.source;
    target = Voice{};
    // The reset would lose the AL source, so it is carried over for the slot's next voice.
    target.source = source;
}

bool OpenALBackend::IsFinished(int voice) const {
    ALint state = AL_STOPPED;
    alGetSourcei(voices_[voice].source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

int OpenALBackend::position(int voice) const {
    ALint offset = 0;
    alGetSourcei(voices_[voice].source, AL_SAMPLE_OFFSET, &offset);
    return offset;
}

void OpenALBackend::SetPosition(int voice, int sample) {
    ALuint source = voices_[voice].source;
    bool finished = IsFinished(voice);
    // A stopped source holds the offset until its next play, so this must come before
    // alSourcePlay.
    alSourcei(source, AL_SAMPLE_OFFSET, sample);
    // A finished voice that is moved back plays on, as it does on the frame clock.
    if (finished) alSourcePlay(source);
}

void OpenALBackend::SetListener(Vector3 position, Quaternion rotation) {
    Vector3 forward = rotation * Vector3::forward();
    Vector3 up = rotation * Vector3::up();
    // AL expects the forward vector followed by the up vector, both mirrored in z like the
    // position.
    ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    alListenerfv(AL_ORIENTATION, orientation);
    // Turning alone doesn't change where blended voices are placed. The new position is stored
    // before they are applied again because Apply reads it.
    if (position == listenerPosition_) return;
    listenerPosition_ = position;
    // Partly spatial voices sit between the listener and their source, so they follow it.
    for (Voice& voice : voices_)
        if (voice.inUse && voice.applied.spatialBlend > 0.0f && voice.applied.spatialBlend < 1.0f)
            Apply(voice, voice.applied);
}

// Returns a buffer with one use already counted for the caller, to be given back through
// ReleaseBuffer, or 0 when the upload fails.
ALuint OpenALBackend::AcquireBuffer(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = cache_.find(clip.get()); it != cache_.end()) {
        // The key is a bare address that a later clip may reuse, so the weak pointer must still be
        // alive and the version must match.
        if (!it->second.clip.expired() && it->second.version == clip->version()) {
            ++buffers_[it->second.buffer].voices;
            return it->second.buffer;
        }
        // The clip's data changed (or its address is a new clip's): upload afresh.
        Uncache(it->second.buffer);
        // Voices still playing the old data keep that buffer; it goes when the last of them is
        // released.
        cache_.erase(it);
    }
    // Frees the buffers of dead clips before a new one is made. This sweep happens only when an
    // upload is needed.
    DropExpiredClips();
    ALuint buffer = Upload(*clip);
    if (!buffer) return 0;
    cache_[clip.get()] = CachedBuffer{clip, clip->version(), buffer};
    buffers_[buffer] = BufferUse{1, true};
    return buffer;
}

ALuint OpenALBackend::Upload(const AudioClip& clip) {
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // Clips with more than two channels take the 16-bit path even when floats are supported,
    // because the folding to stereo happens there.
    if (floatBuffers_ && clip.channels() <= 2) {
        std::span<const float> values = clip.interleaved();
        alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, values.data(),
                     static_cast<ALsizei>(values.size_bytes()), clip.frequency());
    } else {
        std::vector<ALshort> pcm = ToPcm16(clip);
        alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip.frequency());
    }
    if (ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::Error(Format("Audio clip '{0}' could not be loaded into OpenAL: {1}", clip.name(), alGetString(error)));
        // The error may come from alGenBuffers itself, in which case there is no buffer to delete.
        if (buffer) alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void OpenALBackend::ReleaseBuffer(ALuint buffer) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    // The count drops in either case. Going from 2 voices to 1 keeps the buffer; from 1 to 0
    // deletes it only if it is no longer cached, so a current clip can replay without an upload.
    if (--it->second.voices > 0 || it->second.cached) return;
    alDeleteBuffers(1, &buffer);
    buffers_.erase(it);
}

void OpenALBackend::Uncache(ALuint buffer) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    it->second.cached = false;
    // The counterpart of ReleaseBuffer: whichever removes the last claim deletes the buffer.
    if (it->second.voices > 0) return;
    alDeleteBuffers(1, &buffer);
    buffers_.erase(it);
}

void OpenALBackend::DropExpiredClips() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (!it->second.clip.expired()) {
            ++it;
            continue;
        }
        Uncache(it->second.buffer);
        // erase returns the next entry, so this branch must not advance the iterator as well.
        it = cache_.erase(it);
    }
}

} // namespace engine

/*
 * Simulates voices with arithmetic alone. Play claims the first free slot, Advance moves its
 * fractional position until it wraps or finishes, and Release frees the slot. A finished voice
 * keeps its slot until then.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The frame clock sums float steps; this keeps its rounding from costing a whole sample.
constexpr double kSampleTolerance = 1e-4;

} // namespace

NullAudioBackend::NullAudioBackend(int voiceCount) : voices_(static_cast<size_t>(voiceCount)) {}

int NullAudioBackend::Play(std::shared_ptr<const AudioClip> clip, int startSample, const VoiceSettings& settings) {
    for (size_t i = 0; i < voices_.size(); ++i) {
        Voice& voice = voices_[i];
        if (voice.inUse) continue;
        voice = Voice{std::move(clip), settings, static_cast<double>(startSample), true, false, false};
        return static_cast<int>(i);
    }
    return -1;
}

void NullAudioBackend::Update(int voice, const VoiceSettings& settings) { voices_[voice].settings = settings; }

void NullAudioBackend::SetPaused(int voice, bool paused) { voices_[voice].paused = paused; }

void NullAudioBackend::Release(int voice) { voices_[voice] = Voice{}; }

bool NullAudioBackend::IsFinished(int voice) const { return voices_[voice].finished; }

int NullAudioBackend::position(int voice) const {
    // Rounds down after the tolerance: 479.99995 reads as 480, not 479.
    return static_cast<int>(std::floor(voices_[voice].position + kSampleTolerance));
}

void NullAudioBackend::SetPosition(int voice, int sample) {
    Voice& target = voices_[voice];
    target.position = sample;
    // Without this, Advance would go on skipping a voice that had reached its end.
    target.finished = false;
}

void NullAudioBackend::Advance(double seconds) {
    for (Voice& voice : voices_) {
        if (!voice.inUse || voice.paused || voice.finished) continue;
        double length = voice.clip->samples();
        // Half a second at 44100 Hz and pitch 2 adds 44100 samples.
        voice.position += seconds * voice.clip->frequency() * voice.settings.pitch;
        if (voice.position + kSampleTolerance < length) continue;
        if (voice.settings.loop) {
            // Keeps the overshoot, so loops don't drift: with length 1000, 1250 becomes 250. Just
            // short of the end, 999.99995 would come out slightly negative, so it is raised to 0.
            voice.position = std::max(std::fmod(voice.position + kSampleTolerance, length) - kSampleTolerance, 0.0);
        } else {
            voice.position = length;
            voice.finished = true;
        }
    }
}

} // namespace engine

/*
 * Loads clips into the sources and then moves their volume with fade sequences. The Set methods
 * store the volume and release time that HoldFade reads when it starts, so a hold or drag sound is
 * loaded before its play calls. Both fades begin at the volume the source has at that moment, so
 * one that replaces another goes on without a jump.
 */
#include "game/interface/AudioSourcePlayback.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"

namespace {

// Frame times that sum to a hair under a fade's length count as the whole of it, as they do
// for every engine wait; otherwise float sums would add a frame to a fade now and then.
constexpr double kTimeTolerance = 1e-5;

// How far through a fade of `duration` it is once this frame's real time is added to `elapsed`;
// a fade without length is done at once.
float Advance(double& elapsed, float duration) {
    elapsed += engine::Time::unscaledDeltaTime();
    // The negated test ends a zero, negative or NaN duration in one step. For a fade of 0.1, an
    // elapsed 0.05 gives 0.5 and 0.099995 already gives 1.
    if (!(duration > 0) || elapsed >= duration - kTimeTolerance) return 1.0f;
    return static_cast<float>(elapsed / duration);
}

} // namespace

void AudioSourcePlayback::SetHoldSource(SoundData& data, float fadeTime, int index) {
    // Without the clip nothing changes: the source keeps its earlier clip, pitch and fade
    // settings.
    if (!data.HasClip(index)) return;
    holdSource->SetTimeSamples(0);
    holdSource->SetClip(data.clips[static_cast<size_t>(index)]);
    holdSource->SetPitch(data.pitch);
    holdSourceVolume = data.volume;
    holdFadeTime = fadeTime;
}

void AudioSourcePlayback::SetDragSource(SoundData& data, float fadeTime) {
    if (!data.HasClip(0)) return;
    const auto& clip = data.clips.front();
    clipLenght = clip->samples();
    holdSource->SetClip(clip);
    holdSourceVolume = data.volume;
    holdSource->SetPitch(data.pitch);
    holdSource->SetLoop(true);
    // Silent before Play, so the loop is not heard until a drag fades it in.
    holdSource->SetVolume(0);
    holdFadeTime = fadeTime;
    holdSource->Play();
}

void AudioSourcePlayback::ClearHoldSource() {
    holdSource->Stop();
    holdSource->SetLoop(false);
    holdSource->SetClip(nullptr);
    holdSource->SetVolume(0);
    holdSource->SetPitch(1);
}

void AudioSourcePlayback::DragToPlayEnd() {
    holdRoutine.Stop();
    holdRoutine = {};
}

void AudioSourcePlayback::SetAmboTrack(SoundData& data) {
    // Cleared first, so a group without a clip leaves the source empty instead of on the old
    // track.
    ClearAmboTrack();
    if (data.HasClip(0)) amboSource->SetClip(data.clips.front());
}

void AudioSourcePlayback::ClearAmboTrack() {
    amboSource->SetClip(nullptr);
    amboSource->SetVolume(0);
}

void AudioSourcePlayback::HoldSourcePlay(bool touch) {
    // A touch during the release fade finds the source still playing, so the sound goes on instead
    // of starting over.
    if (touch && !holdSource->isPlaying()) holdSource->Play();
    StartHoldFade(touch, true);
}

void AudioSourcePlayback::HoldSourcePlayPause(bool touch) {
    if (touch) {
        holdSource->SetTimeSamples(holdSourceReleasePosition);
        if (!holdSource->isPlaying()) holdSource->Play();
    } else {
        // Rounded down to a whole sample: a release at sample 1000 resumes at 900.
        holdSourceReleasePosition = static_cast<int>(std::floor(holdSource->timeSamples() * kResumeFraction));
    }
    StartHoldFade(touch, true);
}

void AudioSourcePlayback::DragSourcePlay(bool drag) { StartHoldFade(drag, false); }

void AudioSourcePlayback::DragSourcePlay(float getTime, bool drag) {
    if (drag && holdSource->clip()) {
        // The clamp keeps the position within the clip: 0.25 of 44100 samples is 11025, and 1.5
        // counts as 1.
        double samples = static_cast<double>(holdSource->clip()->samples()) * engine::Mathf::Clamp01(getTime);
        holdSource->SetTimeSamples(static_cast<int>(samples));
    }
    StartHoldFade(drag, false);
}

void AudioSourcePlayback::AmboTrackPlay() {
    amboSource->Stop();
    amboSource->Play();
    StartAmboFade(1, fadeInDuration);
}

void AudioSourcePlayback::AmboTrackStop() { StartAmboFade(0, fadeOutDuration); }

void AudioSourcePlayback::FunneledPlay(SoundData& data, float pitch) { data.Play(*foilSource, pitch); }

void AudioSourcePlayback::SetFoilVolume(float setVolume) { foilSource->SetVolume(setVolume); }

engine::Sequence AudioSourcePlayback::AmboFade(float target, float duration) {
    float start = amboSource->volume();
    double elapsed = 0;
    for (float t = 0; t < 1;) {
        t = Advance(elapsed, duration);
        amboSource->SetVolume(engine::Mathf::Lerp(start, target, fadeRamp.Evaluate(t)));
        // The wait also follows the last step, so the handle is cleared a frame after the target
        // volume is written.
        co_await engine::NextFrame();
    }
    amboRoutine = {};
}

engine::Sequence AudioSourcePlayback::HoldFade(bool touch, bool stopOnRelease) {
    float start = holdSource->volume();
    float duration = touch ? kTouchFadeTime : holdFadeTime;
    float target = touch ? holdSourceVolume : 0.0f;
    double elapsed = 0;
    for (float t = 0; t < 1;) {
        t = Advance(elapsed, duration);
        holdSource->SetVolume(engine::Mathf::Lerp(start, target, t));
        co_await engine::NextFrame();
    }
    // Drags pass false here, which keeps the loop running so that the next drag only has to raise
    // the volume.
    if (!touch && stopOnRelease) holdSource->Stop();
    holdRoutine = {};
}

void AudioSourcePlayback::StartHoldFade(bool touch, bool stopOnRelease) {
    // The old fade ends before the new one starts; otherwise both would write the volume each
    // frame.
    holdRoutine.Stop();
    holdRoutine = StartSequence(HoldFade(touch, stopOnRelease));
}

void AudioSourcePlayback::StartAmboFade(float target, float duration) {
    amboRoutine.Stop();
    amboRoutine = StartSequence(AmboFade(target, duration));
}

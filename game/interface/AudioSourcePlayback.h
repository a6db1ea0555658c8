#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/sequence/Sequence.h"
#include "game/interface/SoundData.h"

// The three sources whose sound follows the finger rather than single events: the hold source
// (a hold-to-open sound, or the looping drag sound of a peel, faded in on touch and out on
// release), the phase ambience, and the funnel that rapid hits stack one-shots on. Fades run on
// unscaled time, so they go on while the game is paused, take their first step at once and
// write the volume once a frame; one hold fade and one ambience fade run at a time, a new one
// replacing the old.
class AudioSourcePlayback : public engine::Behaviour {
public:
    // How long a touch takes to fade the hold source in.
    static constexpr float kTouchFadeTime = 0.1f;
    // A paused hold resumes this far into where it was released.
    static constexpr double kResumeFraction = 0.9;

    // Loads clip `index` of `data` from its start, at the group's pitch; a touch fades it in to
    // the group's volume, a release out over `fadeTime`. Volume, loop and play state stay.
    void SetHoldSource(SoundData& data, float fadeTime, int index);
    // Loads clip 0 looping and starts it silent; drags fade it in and out.
    void SetDragSource(SoundData& data, float fadeTime);
    // Stopped, not looping, no clip, volume 0, pitch 1.
    void ClearHoldSource();
    // Stops the running hold or drag fade where it is.
    void DragToPlayEnd();
    void SetAmboTrack(SoundData& data);
    // No clip, volume 0.
    void ClearAmboTrack();

    // Touch: starts the clip unless it plays and fades in. Release: fades out, then stops.
    void HoldSourcePlay(bool touch);
    // As HoldSourcePlay, but a release remembers 90 % of where it was and a touch resumes there.
    void HoldSourcePlayPause(bool touch);
    // Fades the looping drag sound in or out; it keeps playing either way.
    void DragSourcePlay(bool drag);
    // The same, and a drag first moves the sound to the fraction `getTime` of the clip.
    void DragSourcePlay(float getTime, bool drag);
    // From the start, fading in along fadeRamp over fadeInDuration.
    void AmboTrackPlay();
    // Fades out along fadeRamp over fadeOutDuration; the source goes on playing silently.
    void AmboTrackStop();
    void FunneledPlay(SoundData& data, float pitch);
    void FunneledPlay(SoundData& data) { FunneledPlay(data, 0); }
    void SetFoilVolume(float setVolume);

    engine::Ref<engine::AudioSource> foilSource;
    engine::Ref<engine::AudioSource> holdSource;
    engine::Ref<engine::AudioSource> amboSource;
    float fadeInDuration = 1;
    float fadeOutDuration = 0.1f;
    // Shapes the ambience fades: fraction of the way over fraction of the time.
    engine::AnimationCurve fadeRamp = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float holdSourceVolume = 0;
    float holdFadeTime = 0.1f;
    int holdSourceReleasePosition = 0;
    int clipLenght = 0;

private:
    engine::Sequence AmboFade(float target, float duration);
    // Linear to the group's volume on a touch, to 0 on a release; `stopOnRelease` stops the
    // source once a release has faded it out.
    engine::Sequence HoldFade(bool touch, bool stopOnRelease);
    void StartHoldFade(bool touch, bool stopOnRelease);
    void StartAmboFade(float target, float duration);

    engine::SequenceHandle amboRoutine;
    engine::SequenceHandle holdRoutine;
};

/*
 * Plays hold, drag, ambience and funneled sounds through one playback component and checks volume,
 * sample position and play state frame by frame. Hold and drag share holdSource, so loading one
 * replaces the other's setup, while ambience and foil sounds have sources of their own. A sound is
 * loaded first with its Set call and then faded by its Play call; a new fade starts from the
 * current volume and takes its first step inside the call. Script runs a callback each frame,
 * which lets a test act and measure between fade steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/time/Time.h"
#include "tests/game/interface/SoundFixture.h"

namespace {

using engine::LogLevel;

class AudioSourcePlaybackTest : public soundtest::SoundFixture {
protected:
    AudioSourcePlaybackTest() {
        BuildSound();
        // As content leaves them: silent until a phase fades them in.
        hold().SetVolume(0);
        ambo().SetVolume(0);
        world.Step();
        // Neither value is 1, so a volume or pitch that was not taken from the group shows up in
        // the checks.
        group->volume = 0.8f;
        group->pitch = 1.1f;
    }

    engine::AudioSource& hold() { return *playback->holdSource; }
    engine::AudioSource& ambo() { return *playback->amboSource; }

    // Must stay declared before group, whose initializer uses it. 30000 samples for 5 s make 6000
    // a second, the rate behind the sample numbers below.
    std::shared_ptr<engine::AudioClip> clip = Clip("hold", 5); // 30000 samples
    std::shared_ptr<SoundData> group = Group("Hold", {clip});
};

struct TouchTiming {
    double frameTime;
    float timeScale;
};

class HoldTouchTest : public AudioSourcePlaybackTest, public ::testing::WithParamInterface<TouchTiming> {};

// The fades run on real time, one step a frame, the first at once: a release 0.05 s after the
// touch finds the fade-in half way whatever the frame time, even with the game paused.
TEST_P(HoldTouchTest, ATouchReleasedFiftyMillisecondsLaterFadesOutFromHalfWayThenStops) {
    auto [frameTime, timeScale] = GetParam();
    world.SetFrameTime(frameTime);
    engine::Time::SetTimeScale(timeScale);
    // The 0.2 s is the length of the release fade; the fade-in takes 0.1 s here, which is why 0.05
    // s is half way.
    playback->SetHoldSource(*group, 0.2f, 0);
    // Gives 3, 2 or 1 frames to the release and 12, 8 or 4 for the fade-out. Rounding matters
    // because a quotient just under 3 would otherwise be cut to 2.
    const int releaseFrame = static_cast<int>(std::lround(0.05 / frameTime));
    const int fadeOutFrames = static_cast<int>(std::lround(0.2 / frameTime));
    float volumeAtRelease = -1;
    std::vector<float> fadeOut;
    bool playingWhenSilent = false;
    Script([&](int frame) {
        if (frame == 0) playback->HoldSourcePlay(true);
        if (frame == releaseFrame) {
            // Read before the release is sent, as that call already takes a step down. At 60
            // frames a second three steps have run: 3/60 of 0.1 s is half, and half of 0.8 is 0.4.
            volumeAtRelease = hold().volume();
            playback->HoldSourcePlay(false);
        }
        if (frame > releaseFrame) fadeOut.push_back(hold().volume());
        // Keeps true once seen, so the later frames in which the source has stopped do not wipe it
        // out.
        if (frame > releaseFrame && hold().volume() == 0 && !playingWhenSilent) playingWhenSilent = hold().isPlaying();
    });
    // Frames count from 0, so the first silent volume is read in frame releaseFrame +
    // fadeOutFrames; the second extra frame leaves time for the stop.
    world.Step(releaseFrame + fadeOutFrames + 2);

    EXPECT_FLOAT_EQ(volumeAtRelease, 0.4f);
    ASSERT_GE(fadeOut.size(), static_cast<size_t>(fadeOutFrames));
    // Entry i holds the volume after i + 1 release steps. With 12 steps, entry 10 is the last
    // above 0 and entry 11 is silent.
    EXPECT_GT(fadeOut[static_cast<size_t>(fadeOutFrames) - 2], 0.0f) << "still fading just before the release fade ends";
    EXPECT_FLOAT_EQ(fadeOut[static_cast<size_t>(fadeOutFrames) - 1], 0.0f) << "silent once it has run";
    for (size_t i = 1; i < fadeOut.size(); ++i) EXPECT_LE(fadeOut[i], fadeOut[i - 1]);
    EXPECT_TRUE(playingWhenSilent) << "it reaches 0 first, then stops";
    EXPECT_FALSE(hold().isPlaying());
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, HoldTouchTest,
                         ::testing::Values(TouchTiming{1.0 / 60, 1}, TouchTiming{1.0 / 40, 1},
                                           TouchTiming{1.0 / 20, 1}, TouchTiming{1.0 / 60, 0}));

TEST_F(AudioSourcePlaybackTest, ASecondTouchFadesOnFromWhereTheFirstGotWithoutRestartingTheClip) {
    playback->SetHoldSource(*group, 0.1f, 0);
    playback->HoldSourcePlay(true);
    world.Step(2);
    float reached = hold().volume();
    int position = hold().timeSamples();
    playback->HoldSourcePlay(true);
    // No frame has run since reached was read, so the rise comes from the step inside the call,
    // and from the old volume rather than from 0.
    EXPECT_GT(hold().volume(), reached);
    EXPECT_GE(hold().timeSamples(), position);
    EXPECT_EQ(VoicesOf(clip), 1);
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(hold().volume(), 0.8f);
    EXPECT_TRUE(hold().isPlaying());
}

TEST_F(AudioSourcePlaybackTest, APausedHoldResumesAtNinetyPercentOfWhereItWasReleased) {
    playback->SetHoldSource(*group, 0.1f, 0);
    playback->HoldSourcePlayPause(true);
    world.StepSeconds(0.2);
    hold().SetTimeSamples(10000);
    playback->HoldSourcePlayPause(false);
    // Taken at the moment of release, 90% of 10000, not when the fade ends: the sound plays on
    // during the fade, but resuming goes back to this stored value.
    EXPECT_EQ(playback->holdSourceReleasePosition, 9000);
    world.StepSeconds(0.15);
    EXPECT_FALSE(hold().isPlaying());
    EXPECT_FLOAT_EQ(hold().volume(), 0.0f);

    playback->HoldSourcePlayPause(true);
    EXPECT_TRUE(hold().isPlaying());
    EXPECT_EQ(hold().timeSamples(), 9000);
}

TEST_F(AudioSourcePlaybackTest, LoadingAHoldSoundStartsAtItsBeginningAtTheGroupsPitch) {
    auto second = Clip("second", 1);
    group->clips.push_back(second);
    playback->SetHoldSource(*group, 0.3f, 1);
    EXPECT_EQ(hold().clip(), second);
    EXPECT_FLOAT_EQ(hold().pitch(), 1.1f);
    // The group's volume is kept as the fade's target; the source is not made louder by loading.
    EXPECT_FLOAT_EQ(playback->holdSourceVolume, 0.8f);
    EXPECT_FLOAT_EQ(playback->holdFadeTime, 0.3f);
    EXPECT_EQ(hold().timeSamples(), 0);
    EXPECT_FALSE(hold().isPlaying()) << "loading does not start it";
}

TEST_F(AudioSourcePlaybackTest, AHoldIndexPastTheGroupsClipsLoadsNothingAndSaysSo) {
    playback->SetHoldSource(*group, 0.3f, 0);
    // The bad index must be caught before anything is stored: clip and fade time both stay as the
    // first call left them, 0.3 and not 0.5.
    playback->SetHoldSource(*group, 0.5f, 1);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Sound group 'Hold' has no clip 1 (1 clips)"));
    EXPECT_EQ(hold().clip(), clip);
    EXPECT_FLOAT_EQ(playback->holdFadeTime, 0.3f);
}

TEST_F(AudioSourcePlaybackTest, AReleasedDragLeavesTheLoopPlayingSilently) {
    playback->SetDragSource(*group, 0.2f);
    // Unlike a hold, a drag sound loops from the moment it is loaded, at volume 0, and its release
    // only silences it.
    EXPECT_TRUE(hold().loop());
    EXPECT_TRUE(hold().isPlaying());
    EXPECT_FLOAT_EQ(hold().volume(), 0.0f);
    EXPECT_EQ(playback->clipLenght, 30000);
    playback->DragSourcePlay(true);
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(hold().volume(), 0.8f);
    playback->DragSourcePlay(false);
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(hold().volume(), 0.0f);
    EXPECT_TRUE(hold().isPlaying());
}

// The foil wrapper sends a drag every frame; each restart takes exactly one step, so the volume
// closes a fixed share of the distance a frame and the sound jumps to the peel's progress.
TEST_F(AudioSourcePlaybackTest, ADragSentEveryFrameStepsOnceAFrameAndScrubsToTheProgress) {
    playback->SetDragSource(*group, 0.2f);
    std::vector<float> volumes;
    std::vector<int> positions;
    bool dragging = true;
    Script([&](int frame) {
        // Runs through 0.05 to 0.75 in jumps of 0.1, so the position has to follow the progress
        // and not the clip's own playback.
        float progress = 0.1f * static_cast<float>(frame % 8) + 0.05f;
        playback->DragSourcePlay(progress, dragging);
        volumes.push_back(hold().volume());
        positions.push_back(dragging ? hold().timeSamples() - static_cast<int>(30000 * progress) : 0);
    });
    world.Step(6);
    // One 1/60 s step of a 0.1 s fade closes a sixth of the distance: 0.8 / 6 = 0.133 after the
    // first frame, then 0.244.
    const float share = (1.0f / 60) / 0.1f;
    float expected = 0;
    for (size_t i = 0; i < volumes.size(); ++i) {
        expected += (0.8f - expected) * share;
        EXPECT_NEAR(volumes[i], expected, 1e-5f) << "frame " << i;
        EXPECT_EQ(positions[i], 0) << "frame " << i;
    }
    // The script holds this flag by reference and sends releases from the next frame on. These
    // close a twelfth of the distance to 0 each frame, since the release takes 0.2 s.
    dragging = false;
    volumes.clear();
    world.Step(3);
    for (float& volume : volumes) {
        expected -= expected * (1.0f / 60) / 0.2f;
        EXPECT_NEAR(volume, expected, 1e-5f);
    }
}

TEST_F(AudioSourcePlaybackTest, ScrubbingTruncatesToASampleAndKeepsToTheClip) {
    auto odd = Clip("odd", 1);
    auto oddGroup = Group("Odd", {odd});
    playback->SetDragSource(*oddGroup, 0.2f);
    struct Case {
        float getTime;
        int sample;
    };
    // The clip has 6000 samples: 0.33333 gives 1999.98, cut to 1999. Progress below 0 stays at
    // sample 0, and above 1 at the last sample, 5999.
    for (Case c : {Case{0.5f, 3000}, Case{0.33333f, 1999}, Case{-1, 0}, Case{2, 5999}}) {
        playback->DragSourcePlay(c.getTime, true);
        EXPECT_EQ(hold().timeSamples(), c.sample) << c.getTime;
    }
    int before = hold().timeSamples();
    playback->DragSourcePlay(0.1f, false);
    EXPECT_EQ(hold().timeSamples(), before) << "a release does not scrub";
}

TEST_F(AudioSourcePlaybackTest, TheAmbienceFollowsItsRampInAndFadesOutStillPlaying) {
    playback->fadeRamp = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    playback->SetAmboTrack(*group);
    EXPECT_EQ(ambo().clip(), clip);
    EXPECT_FLOAT_EQ(ambo().volume(), 0.0f);
    playback->AmboTrackPlay();
    EXPECT_TRUE(ambo().isPlaying());
    for (int frame = 1; frame <= 60; ++frame) {
        // Checked before the frame is stepped, because AmboTrackPlay has already taken step 1;
        // after n steps the volume is the ramp at n/60.
        EXPECT_NEAR(ambo().volume(), playback->fadeRamp.Evaluate(static_cast<float>(frame) / 60), 1e-5f) << frame;
        world.Step();
    }
    // The ramp alone sets the level, so it ends at 1 and not at the group's 0.8.
    EXPECT_FLOAT_EQ(ambo().volume(), 1.0f);

    playback->AmboTrackStop();
    world.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(ambo().volume(), 0.0f);
    EXPECT_TRUE(ambo().isPlaying());
}

TEST_F(AudioSourcePlaybackTest, ANewAmbienceFadeReplacesTheRunningOne) {
    playback->SetAmboTrack(*group);
    playback->AmboTrackPlay();
    world.StepSeconds(0.5);
    float reached = ambo().volume();
    playback->AmboTrackStop();
    world.Step();
    EXPECT_LT(ambo().volume(), reached) << "the fade-in no longer pulls it up";
    world.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(ambo().volume(), 0.0f);
}

TEST_F(AudioSourcePlaybackTest, StoppingTheDragFadeLeavesTheVolumeWhereItWas) {
    playback->SetDragSource(*group, 0.2f);
    playback->DragSourcePlay(true);
    world.Step(2);
    playback->DragToPlayEnd();
    // Two frames in, the fade is still short of its target, so a fade left running would move the
    // volume in the next ten frames.
    float stopped = hold().volume();
    world.Step(10);
    EXPECT_FLOAT_EQ(hold().volume(), stopped);

    playback->ClearHoldSource();
    EXPECT_FALSE(hold().isPlaying());
    EXPECT_FALSE(hold().loop());
    EXPECT_EQ(hold().clip(), nullptr);
    EXPECT_FLOAT_EQ(hold().volume(), 0.0f);
    EXPECT_FLOAT_EQ(hold().pitch(), 1.0f);
}

TEST_F(AudioSourcePlaybackTest, AFadeCutOffByDeactivationLeavesTheSlotFreeForTheNextTouch) {
    playback->SetHoldSource(*group, 0.1f, 0);
    playback->HoldSourcePlay(true);
    world.Step();
    // Cuts the fade off before its end, so anything kept about the running fade must not hold back
    // the next one, which has to reach 0.8.
    playback->gameObject().SetActive(false);
    world.Step();
    playback->gameObject().SetActive(true);
    playback->HoldSourcePlay(true);
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(hold().volume(), 0.8f);
    EXPECT_TRUE(hold().isPlaying());
}

TEST_F(AudioSourcePlaybackTest, FunneledPlaysStackOnTheFunnelAtTheGroupsVolume) {
    playback->FunneledPlay(*group, 0.2f);
    playback->FunneledPlay(*group);
    // Both plays sound at once on one source, so the later play also sets the pitch: 0.2 was a
    // range for the first, and the second returns it to 1.1.
    EXPECT_EQ(VoicesOf(clip), 2);
    EXPECT_FLOAT_EQ(playback->foilSource->volume(), 0.8f);
    EXPECT_FLOAT_EQ(playback->foilSource->pitch(), 1.1f) << "the last play had no pitch range";
}

} // namespace

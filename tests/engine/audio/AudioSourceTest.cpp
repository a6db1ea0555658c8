/*
 * Runs AudioSource against the null backend, where positions advance by whole simulated frames and
 * can be checked exactly. Calls on a source start, stop or freeze voices, World::Step moves them
 * forward, and VoicesOf shows which voices still play a clip and with what settings. One source
 * can hold a voice for its main clip and more for one-shots, and isPlaying covers both. Changes to
 * volume, mute, mixer group or position are looked for on a voice after the next step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/time/Time.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/World.h"

namespace engine {
namespace {

using testing::AddSource;
using testing::NullBackend;
using testing::Tone;
using testing::VoicesOf;

// Every frame is 1/60 s, so a clip at 6000 Hz moves 100 samples a frame.
class AudioSourceTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so sources and voices don't carry
    // over from one to the next.
    engine::testing::World world;
};

TEST_F(AudioSourceTest, PlayPositionIsReadAndSetInSamplesAndSeconds) {
    auto clip = Tone("tone", 1200);
    AudioSource& source = AddSource("source", clip);
    source.Play();
    world.Step(2);
    EXPECT_EQ(source.timeSamples(), 200);
    EXPECT_FLOAT_EQ(source.time(), 200.0f / 6000.0f);

    // Setting the position shows at once, without a step: 900 / 6000 Hz = 0.15 s.
    source.SetTimeSamples(900);
    EXPECT_EQ(source.timeSamples(), 900);
    EXPECT_FLOAT_EQ(source.time(), 0.15f);
    world.Step(1);
    EXPECT_EQ(source.timeSamples(), 1000);

    source.SetTime(0.05f);
    EXPECT_EQ(source.timeSamples(), 300);
    // Positions past the end are clamped to the last sample, 1199 of 1200, and negative ones to 0.
    source.SetTimeSamples(5000);
    EXPECT_EQ(source.timeSamples(), 1199);
    source.SetTimeSamples(-3);
    EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(AudioSourceTest, APositionSetWhileStoppedIsWherePlayStarts) {
    AudioSource& source = AddSource("source", Tone("tone", 1200));
    // The position is kept while nothing plays, so Play starts at 500 and one frame later stands
    // at 600. Stop clears it, and the second Play therefore starts from 0.
    source.SetTimeSamples(500);
    EXPECT_EQ(source.timeSamples(), 500);
    source.Play();
    world.Step(1);
    EXPECT_EQ(source.timeSamples(), 600);

    source.Stop();
    EXPECT_EQ(source.timeSamples(), 0);
    source.Play();
    world.Step(1);
    EXPECT_EQ(source.timeSamples(), 100);
}

TEST_F(AudioSourceTest, AClipEndsAfterItsLengthAndLetsItsVoiceGo) {
    auto clip = Tone("tone", 1000);
    AudioSource& source = AddSource("source", clip);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Nine frames cover 900 of the 1000 samples; the tenth reaches the end, which resets the
    // position to 0 and releases the voice.
    world.Step(9);
    EXPECT_TRUE(source.isPlaying());
    world.Step(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);
    EXPECT_TRUE(VoicesOf(clip).empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapOnOneSourceAndEndAfterTheirLength) {
    auto shot = Tone("shot", 1000);
    AudioSource& source = AddSource("source");
    source.PlayOneShot(shot);
    world.Step(4);
    // The first shot has played 400 samples here. Six frames later it is done while this one
    // stands at 600, so the source plays on for four more frames.
    source.PlayOneShot(shot, 0.5f);
    EXPECT_EQ(VoicesOf(shot).size(), 2u);

    world.Step(6); // the first has played its 1000 samples
    EXPECT_EQ(VoicesOf(shot).size(), 1u);
    EXPECT_TRUE(source.isPlaying());
    world.Step(3);
    EXPECT_TRUE(source.isPlaying());
    world.Step(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(VoicesOf(shot).empty());
}

TEST_F(AudioSourceTest, AOneShotBesideTheMainClipLeavesItsPositionAlone) {
    auto music = Tone("music", 6000);
    AudioSource& source = AddSource("source", music);
    source.Play();
    world.Step(2);
    // The main clip is at 200 when the shot starts. Three frames use up the shot's 300 samples and
    // bring the clip to 500; the end of the shot must not stop the source.
    source.PlayOneShot(Tone("shot", 300));
    world.Step(3);
    EXPECT_EQ(source.timeSamples(), 500);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, ALoopKeepsPlayingAndWrapsItsPosition) {
    AudioSource& source = AddSource("source", Tone("loop", 1000));
    source.SetLoop(true);
    source.Play();
    // 12 frames are 1200 samples, which wrap to 200. With 598 more the total is 61000, an exact
    // multiple of 1000, so the position is 0.
    world.Step(12);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 200);
    world.Step(598); // 10 s
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);

    // Turning the loop off during play lets the current pass finish: from position 0 that takes
    // ten frames.
    source.SetLoop(false);
    world.Step(10);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseFreezesTheWholeSourceUntilUnPause) {
    auto shot = Tone("shot", 500);
    AudioSource& source = AddSource("source", Tone("music", 6000));
    source.Play();
    source.PlayOneShot(shot);
    world.Step(3);
    source.Pause();
    // A paused source reports that it isn't playing but keeps its voices, here with the shot held
    // at sample 300 of 500.
    EXPECT_FALSE(source.isPlaying());
    world.Step(100);
    EXPECT_EQ(source.timeSamples(), 300);
    ASSERT_EQ(VoicesOf(shot).size(), 1u);
    EXPECT_EQ(static_cast<int>(VoicesOf(shot)[0]->position), 300);

    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    // The shot has 200 samples left, so it ends on the second frame after UnPause.
    world.Step(1);
    EXPECT_EQ(source.timeSamples(), 400);
    world.Step(1);
    EXPECT_TRUE(VoicesOf(shot).empty());
}

TEST_F(AudioSourceTest, PitchScalesHowFastThePositionMoves) {
    struct Case {
        float pitch;
        int frames;
        int expectedSamples;
    };
    // The expected value is pitch * 100 samples * frames, such as 1.5 * 100 * 2 = 300. At pitch 0
    // the position stands still.
    for (Case c : {Case{2.0f, 3, 600}, Case{0.5f, 4, 200}, Case{1.5f, 2, 300}, Case{0.0f, 5, 0}}) {
        AudioSource& source = AddSource("source", Tone("tone", 6000));
        source.SetPitch(c.pitch);
        source.Play();
        world.Step(c.frames);
        EXPECT_EQ(source.timeSamples(), c.expectedSamples) << "pitch " << c.pitch;
        source.Stop();
    }
}

TEST_F(AudioSourceTest, ADoubledPitchEndsAOneShotInHalfItsLength) {
    AudioSource& source = AddSource("source");
    source.SetPitch(2.0f);
    source.PlayOneShot(Tone("shot", 1000));
    // At pitch 2 a frame covers 200 samples: four frames reach 800, the fifth reaches 1000 and
    // ends the shot.
    world.Step(4);
    EXPECT_TRUE(source.isPlaying());
    world.Step(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, SoundRunsOnRealTimeWhileTheGameIsPaused) {
    AudioSource& source = AddSource("source", Tone("tone", 6000));
    // A time scale of 0 halts game time, yet the clip still moves its 100 samples a frame.
    Time::SetTimeScale(0.0f);
    source.Play();
    world.Step(5);
    EXPECT_EQ(source.timeSamples(), 500);
    // Set back so the halted time isn't left behind for whatever runs next.
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, DisablingTheSourceOrItsObjectStopsIt) {
    auto clip = Tone("tone", 6000);
    AudioSource& source = AddSource("source", clip);
    source.Play();
    source.PlayOneShot(clip);
    world.Step(1);
    // Disabling ends the main clip and the one-shot together and frees both voices. A later Play
    // on the disabled source takes no voice and logs a warning.
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(VoicesOf(clip).empty());

    source.Play();
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "Can't play a disabled audio source on 'source'"));
    EXPECT_TRUE(VoicesOf(clip).empty());

    source.SetEnabled(true);
    source.Play();
    GameObject& parent = GameObject::Create("parent");
    source.transform().SetParent(&parent.transform());
    // The source itself stays enabled; switching off its parent object is enough to stop it.
    parent.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(VoicesOf(clip).empty());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceComesAlive) {
    auto clip = Tone("tone", 6000);
    GameObject* object;
    {
        // The clip is set inside the scope and playing is checked after it has closed. Nothing
        // calls Play or SetPlayOnAwake, so starting on awake is the default.
        ConstructionScope scope;
        object = &GameObject::Create("jingle");
        object->AddComponent<AudioSource>().SetClip(clip);
    }
    AudioSource& source = *object->GetComponent<AudioSource>();
    EXPECT_TRUE(source.isPlaying());

    // Switching the object off and on again starts the clip anew, also without a call to Play.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    world.Step(1);
    EXPECT_EQ(source.timeSamples(), 100);
}

TEST_F(AudioSourceTest, DestroyingAPlayingSourceFreesItsVoices) {
    auto clip = Tone("tone", 6000);
    AudioSource& source = AddSource("source", clip);
    source.Play();
    source.PlayOneShot(clip);
    Destroy(source.gameObject());
    // The voices are checked after a frame, not straight after Destroy.
    world.Step(1);
    EXPECT_TRUE(VoicesOf(clip).empty());
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
    auto first = Tone("first", 6000);
    AudioSource& source = AddSource("source", first);
    source.Play();
    // The new clip doesn't start by itself; it needs its own Play.
    source.SetClip(Tone("second", 6000));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(VoicesOf(first).empty());
}

TEST_F(AudioSourceTest, VoicesHearVolumeMuteAndTheirMixerGroup) {
    auto mixer = AudioMixer::Create("Main");
    auto sounds = mixer->AddGroup("Sounds");
    mixer->ExposeVolume("SoundsVolume", *sounds);
    mixer->ExposeVolume("MasterVolume", *mixer->master());
    auto clip = Tone("tone", 6000);
    AudioSource& source = AddSource("source", clip);
    source.SetOutputAudioMixerGroup(sounds);
    source.SetVolume(0.8f);
    source.PlayOneShot(clip, 0.5f);
    world.Step(1);
    ASSERT_EQ(VoicesOf(clip).size(), 1u);
    // Bound once and read after each later step, so the changes have to reach the voice that is
    // already running.
    const NullAudioBackend::Voice& voice = *VoicesOf(clip)[0];
    // Source volume times one-shot volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(voice.settings.gain, 0.4f);

    mixer->SetFloat("SoundsVolume", -80.0f);
    // The source gives its new gain at once, whereas the voice is checked after the next step. A
    // silent voice goes on playing.
    EXPECT_EQ(source.effectiveGain(), 0.0f);
    world.Step(1);
    EXPECT_EQ(voice.settings.gain, 0.0f);
    EXPECT_TRUE(source.isPlaying());

    mixer->SetFloat("SoundsVolume", 0.0f);
    mixer->SetFloat("MasterVolume", -6.0206f);
    world.Step(1);
    // 0.8 * 0.5 * 0.5 from the master = 0.2.
    EXPECT_NEAR(voice.settings.gain, 0.2f, 1e-4f);

    source.SetMute(true);
    world.Step(1);
    EXPECT_EQ(voice.settings.gain, 0.0f);
}

TEST_F(AudioSourceTest, SpatialSourcesSendTheirWorldPositionAndTheListenersPose) {
    GameObject& ears = GameObject::Create("ears");
    ears.AddComponent<AudioListener>();
    ears.transform().SetPosition({0, 1, -10});
    auto clip = Tone("tone", 6000);
    AudioSource& source = AddSource("source", clip);
    source.SetSpatialBlend(1.0f);
    source.transform().SetPosition({1, 2, 3});
    source.Play();
    world.Step(1);
    const NullAudioBackend::Voice& voice = *VoicesOf(clip)[0];
    EXPECT_EQ(voice.settings.spatialBlend, 1.0f);
    EXPECT_EQ(voice.settings.position, Vector3(1, 2, 3));
    EXPECT_EQ(NullBackend().listenerPosition(), Vector3(0, 1, -10));

    source.transform().SetPosition({4, 0, 0});
    // With the listener's object switched off, the listener position falls back to the origin.
    ears.SetActive(false);
    world.Step(1);
    EXPECT_EQ(voice.settings.position, Vector3(4, 0, 0));
    EXPECT_EQ(NullBackend().listenerPosition(), Vector3::zero());
}

TEST_F(AudioSourceTest, WhenEveryVoiceIsBusyNewSoundsAreDroppedWithOneWarning) {
    auto shot = Tone("shot", 100);
    AudioSource& source = AddSource("source");
    // Three more shots than there are voices: the extra ones are dropped, and all three together
    // log one warning.
    for (int i = 0; i < AudioBackend::kMaxVoices + 3; ++i) source.PlayOneShot(shot);
    EXPECT_EQ(VoicesOf(shot).size(), static_cast<size_t>(AudioBackend::kMaxVoices));
    EXPECT_EQ(world.CountLog(LogLevel::Warning, "Every audio voice is busy"), 1);

    // The shot is 100 samples long, so a single frame ends them all and a new sound finds a free
    // voice.
    world.Step(1);
    EXPECT_TRUE(VoicesOf(shot).empty());
    source.PlayOneShot(shot);
    EXPECT_EQ(VoicesOf(shot).size(), 1u);
}

TEST_F(AudioSourceTest, SettingsOutOfRangeAreClampedAndNaNIsIgnored) {
    auto clip = Tone("tone", 6000);
    AudioSource& source = AddSource("source", clip);
    const float nan = std::nanf("");
    // Volume is capped at 1 and pitch is held between 0 and 3. NaN leaves the previous value in
    // place.
    source.SetVolume(2.0f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.SetVolume(0.5f);
    source.SetVolume(nan);
    EXPECT_EQ(source.volume(), 0.5f);
    source.SetPitch(7.0f);
    EXPECT_EQ(source.pitch(), 3.0f);
    source.SetPitch(-1.0f);
    EXPECT_EQ(source.pitch(), 0.0f);
    source.SetPitch(1.0f);
    source.SetPitch(nan);
    source.SetSpatialBlend(nan);
    EXPECT_EQ(source.spatialBlend(), 0.0f);

    source.Play();
    source.SetTime(nan);
    source.PlayOneShot(clip, nan);
    world.Step(1);
    // 100 samples after one frame shows that neither the NaN time nor the NaN pitch had any
    // effect.
    EXPECT_EQ(source.timeSamples(), 100);
    auto voices = VoicesOf(clip);
    ASSERT_EQ(voices.size(), 2u);
    // Adding the gains avoids relying on the order of the voices. The main clip has 0.5, so the
    // shot with a NaN volume must play at 0.
    EXPECT_EQ(voices[0]->settings.gain + voices[1]->settings.gain, 0.5f);
}

TEST_F(AudioSourceTest, APlayWithoutAClipIsRefusedSafely) {
    AudioSource& source = AddSource("source");
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "PlayOneShot on 'source' was called without a clip"));
    // Without a clip there are no samples to stand on, so the position stays 0.
    source.SetTimeSamples(10);
    EXPECT_EQ(source.timeSamples(), 0);
    EXPECT_EQ(source.time(), 0.0f);
}

} // namespace
} // namespace engine

/*
 * Runs the audio system on real OpenAL Soft with its null driver and looks at the AL sources and
 * buffers behind the voices. Sound moves in real time here, so tests wait for a condition with a
 * time limit instead of counting frames. They cover playback, sharing and replacing of buffers,
 * folding to stereo, the change to AL's coordinates, and switching between backends or failing to
 * do so.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/OpenALBackend.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/World.h"

namespace engine {
namespace {

using testing::AddSource;
using testing::Tone;

// Machines here have no sound card; OpenAL Soft's null driver mixes in real time without one.
class OpenALBackendTest : public ::testing::Test {
protected:
    // The final 0 keeps a driver already chosen in the environment. This must happen before a
    // device is opened, which the tests do later, in their bodies.
    OpenALBackendTest() { ::setenv("ALSOFT_DRIVERS", "null", 0); }

    // Switches the scene to OpenAL on the first call and returns the running backend after that.
    // If the device doesn't open, the failure is recorded first and the cast to a reference then
    // throws, which ends the test.
    OpenALBackend& OpenAL() {
        auto& system = world.scene().System<AudioSystem>();
        if (system.backendKind() != AudioBackendKind::OpenAL && !system.UseOpenALBackend())
            ADD_FAILURE() << "the OpenAL null device did not open";
        return dynamic_cast<OpenALBackend&>(system.backend());
    }

    // Runs frames at the real pace until `done` holds or `seconds` have passed.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the clock, so one that already holds succeeds without a
        // sleep or a step.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // The sleep matches the world's 0.005 s frame, which keeps simulated time close to the
            // real time the driver mixes in.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            world.Step();
        }
        return true;
    }

    static ALint StateOf(ALuint source) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }

    engine::testing::World world{0.005};
};

TEST_F(OpenALBackendTest, AGeneratedClipPlaysToItsEnd) {
    OpenALBackend& backend = OpenAL();
    // 4410 samples at 44100 Hz last 0.1 s, so the 3 s limit below leaves plenty of room for a slow
    // machine.
    auto clip = Tone("beep", 4410, 1, 44100);
    AudioSource& source = AddSource("source", clip);
    source.Play();
    ASSERT_TRUE(source.isPlaying());
    ASSERT_TRUE(backend.inUse(0));
    ALuint al = backend.sourceOf(0);
    EXPECT_EQ(StateOf(al), AL_PLAYING);

    EXPECT_TRUE(StepUntil([&] { return !source.isPlaying(); }, 3.0));
    // The AL source outlives the voice: its id can still be queried and shows stopped, while the
    // slot is free again.
    EXPECT_EQ(StateOf(al), AL_STOPPED);
    EXPECT_FALSE(backend.inUse(0));
}

TEST_F(OpenALBackendTest, ThePlayPositionAdvancesAndCanBeSet) {
    // Called for the switch to OpenAL; the returned backend isn't needed.
    OpenAL();
    AudioSource& source = AddSource("source", Tone("music", 44100 * 4, 2, 44100));
    source.SetLoop(true);
    source.SetTimeSamples(22050);
    source.Play();
    EXPECT_TRUE(StepUntil([&] { return source.timeSamples() > 22050; }, 3.0));

    source.SetTimeSamples(100000);
    // At least, not exactly: the driver may mix on between the two calls. The clip has 176400
    // frames, so a wrap back to the start is far off.
    EXPECT_GE(source.timeSamples(), 100000);
    source.Pause();
    int paused = source.timeSamples();
    // Real time has to pass here, since the driver doesn't wait for steps; unpaused, 100 ms would
    // move the position by about 4410 samples.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    world.Step();
    EXPECT_EQ(source.timeSamples(), paused);
    EXPECT_FALSE(source.isPlaying());
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(OpenALBackendTest, OneShotsOverlapOnExtraVoicesOfOneBuffer) {
    OpenALBackend& backend = OpenAL();
    auto shot = Tone("shot", 2205, 1, 44100);
    AudioSource& source = AddSource("source");
    source.PlayOneShot(shot);
    source.PlayOneShot(shot, 0.5f);
    ASSERT_TRUE(backend.inUse(0) && backend.inUse(1));
    ALint first = 0, second = 0;
    alGetSourcei(backend.sourceOf(0), AL_BUFFER, &first);
    alGetSourcei(backend.sourceOf(1), AL_BUFFER, &second);
    EXPECT_NE(first, 0);
    // Both voices name the same AL buffer, so the clip is uploaded once however many shots
    // overlap. The check against 0 rules out two sources that merely have no buffer.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(StepUntil([&] { return !source.isPlaying(); }, 3.0));
    EXPECT_FALSE(backend.inUse(0) || backend.inUse(1));
}

TEST_F(OpenALBackendTest, AClipChangedWhilePlayingIsUploadedAgainAndTheOldBufferGoesWhenItEnds) {
    OpenALBackend& backend = OpenAL();
    auto clip = Tone("tone", 44100, 1, 44100);
    AudioSource& first = AddSource("first");
    AudioSource& second = AddSource("second", clip);
    first.PlayOneShot(clip);
    ALint before = 0, after = 0;
    alGetSourcei(backend.sourceOf(0), AL_BUFFER, &before);
    // The change comes while the first voice still plays the old upload. The next Play must make a
    // new buffer and leave the old one in place for the voice using it.
    clip->SetData(std::vector<float>(100, 0.9f), 0);
    second.Play();
    ASSERT_TRUE(backend.inUse(1));
    alGetSourcei(backend.sourceOf(1), AL_BUFFER, &after);
    EXPECT_NE(after, 0);
    EXPECT_NE(before, after);
    EXPECT_TRUE(alIsBuffer(static_cast<ALuint>(before)));

    // The last voice on the outdated buffer ends, and the buffer is deleted with it. The newer one
    // stays for the second source.
    first.Stop();
    EXPECT_FALSE(alIsBuffer(static_cast<ALuint>(before)));
    EXPECT_TRUE(alIsBuffer(static_cast<ALuint>(after)));
}

TEST_F(OpenALBackendTest, AClipOfManyChannelsIsFoldedToStereo) {
    OpenALBackend& backend = OpenAL();
    AudioSource& source = AddSource("source", Tone("surround", 4410, 6, 44100));
    source.Play();
    ASSERT_TRUE(backend.inUse(0));
    ALint buffer = 0, channels = 0, size = 0;
    alGetSourcei(backend.sourceOf(0), AL_BUFFER, &buffer);
    alGetBufferi(static_cast<ALuint>(buffer), AL_CHANNELS, &channels);
    alGetBufferi(static_cast<ALuint>(buffer), AL_SIZE, &size);
    EXPECT_EQ(channels, 2);
    // 4410 frames * 2 channels * 2 bytes, so the six channels became 16-bit stereo of the same
    // length.
    EXPECT_EQ(size, 4410 * 2 * 2);
    EXPECT_EQ(StateOf(backend.sourceOf(0)), AL_PLAYING);
}

TEST_F(OpenALBackendTest, SpatialBlendPlacesTheSourceBetweenTheListenerAndItsObject) {
    OpenALBackend& backend = OpenAL();
    GameObject& ears = GameObject::Create("ears");
    ears.AddComponent<AudioListener>();
    ears.transform().SetPosition({2, 0, 0});
    AudioSource& source = AddSource("source", Tone("tone", 44100, 1, 44100));
    source.transform().SetPosition({4, 0, 6});
    source.SetVolume(0.25f);
    source.SetLoop(true);
    source.Play();
    struct Case {
        float blend;
        bool relative;
        Vector3 heard; // in AL's right-handed space
    };
    // The engine's z axis is flipped for AL, so blend 1 puts (4, 0, 6) at (4, 0, -6). Blend 0.5 is
    // halfway between the listener at (2, 0, 0) and the source: (3, 0, 3), heard at (3, 0, -3).
    // Blend 0 sits at the listener itself, written as a relative position of zero.
    for (Case c : {Case{1.0f, false, {4, 0, -6}}, Case{0.5f, false, {3, 0, -3}}, Case{0.0f, true, {0, 0, 0}}}) {
        source.SetSpatialBlend(c.blend);
        world.Step();
        ALuint al = backend.sourceOf(0);
        ALint relative = -1;
        ALfloat x, y, z, gain;
        alGetSourcei(al, AL_SOURCE_RELATIVE, &relative);
        alGetSource3f(al, AL_POSITION, &x, &y, &z);
        alGetSourcef(al, AL_GAIN, &gain);
        EXPECT_EQ(relative == AL_TRUE, c.relative) << "blend " << c.blend;
        EXPECT_EQ(Vector3(x, y, z), c.heard) << "blend " << c.blend;
        // The blend moves the source but leaves its gain at the set volume.
        EXPECT_FLOAT_EQ(gain, 0.25f);
    }
    ALfloat x, y, z;
    alGetListener3f(AL_POSITION, &x, &y, &z);
    EXPECT_EQ(Vector3(x, y, z), Vector3(2, 0, 0));
}

TEST_F(OpenALBackendTest, ADeviceThatWontOpenLeavesTheNullBackendWithOneWarning) {
    auto& system = world.scene().System<AudioSystem>();
    auto clip = Tone("tone", 6000);
    AudioSource& source = AddSource("source", clip);
    source.Play();
    // A failed switch must not disturb what is running: the null backend stays, the source plays
    // on, and the one warning is the whole log.
    EXPECT_FALSE(system.UseOpenALBackend("no such sound card"));
    EXPECT_EQ(system.backendKind(), AudioBackendKind::Null);
    EXPECT_EQ(world.CountLog(LogLevel::Warning, "Audio is off: audio device 'no such sound card' could not be opened"),
              1);
    EXPECT_EQ(world.log().size(), 1u);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(OpenALBackendTest, TheDefaultBackendChoosesWhatNewSystemsUse) {
    // Stops the test at once if the default isn't Null, since the rest builds on it.
    ASSERT_EQ(AudioSystem::defaultBackend(), AudioBackendKind::Null);
    EXPECT_EQ(world.scene().System<AudioSystem>().backendKind(), AudioBackendKind::Null);
    AudioSystem::SetDefaultBackend(AudioBackendKind::OpenAL);
    AudioSystem system;
    // The default is shared by the whole process, so it is set back as soon as the one system that
    // should see OpenAL has been built.
    AudioSystem::SetDefaultBackend(AudioBackendKind::Null);
    EXPECT_EQ(system.backendKind(), AudioBackendKind::OpenAL);
}

TEST_F(OpenALBackendTest, SwitchingBackendsStopsWhatPlayed) {
    OpenAL();
    AudioSource& source = AddSource("source", Tone("tone", 44100, 1, 44100));
    source.Play();
    // Voices belong to their backend and aren't carried over, so the source stops and has to be
    // played again on the new one.
    world.scene().System<AudioSystem>().UseNullBackend();
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    world.Step(1);
    EXPECT_TRUE(source.isPlaying());
}

} // namespace
} // namespace engine

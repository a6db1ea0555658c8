#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/World.h"

namespace engine {
namespace {

using testing::AddSource;
using testing::AllocationsDuring;
using testing::Tone;

// Whole frames run, so what the rest of the loop allocates is measured first and must not grow.
TEST(AudioFrameAllocationTest, TheSteadyFrameUpdateAllocatesNothing) {
    engine::testing::World world;
    world.Step(5);
    long idle = AllocationsDuring([&] { world.Step(60); });

    auto mixer = AudioMixer::Create("Main");
    auto sounds = mixer->AddGroup("Sounds");
    GameObject::Create("ears").AddComponent<AudioListener>();
    auto loop = Tone("loop", 3000);
    auto shot = Tone("shot", 250);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 20; ++i) {
        AudioSource& source = AddSource("source", loop);
        source.SetLoop(true);
        source.SetSpatialBlend(i % 2 ? 1.0f : 0.0f);
        source.SetOutputAudioMixerGroup(sounds);
        source.Play();
        sources.push_back(&source);
    }
    auto frame = [&](int i) {
        sources[i % 4]->PlayOneShot(shot, 0.5f); // a one-shot every frame, each living a few frames
        sources[i % 20]->transform().SetPosition({static_cast<float>(i), 0, 0});
        sources[i % 20]->SetVolume(0.5f + 0.005f * static_cast<float>(i % 50));
        world.Step();
    };
    for (int i = 0; i < 30; ++i) frame(i); // reaches the steady number of voices

    long playing = AllocationsDuring([&] {
        for (int i = 30; i < 90; ++i) frame(i);
    });
    EXPECT_EQ(playing, idle);
    EXPECT_TRUE(sources[0]->isPlaying());
}

} // namespace
} // namespace engine

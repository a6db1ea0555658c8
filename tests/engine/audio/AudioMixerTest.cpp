/*
 * Checks how mixer volumes in decibels turn into the gain a group ends up with. A value set
 * through an exposed parameter name is clamped to -80 to 20 dB, becomes a linear factor and is
 * multiplied with the factors of all parent groups. The tests also cover refused names, values and
 * groups, lookup by name or path, and the shared ownership that lets a group keep its mixer alive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "tests/support/World.h"

namespace engine {
namespace {

// Master -> Music -> Jingles, Master -> Sounds, each volume exposed.
class AudioMixerTest : public ::testing::Test {
protected:
    // A group added without a parent goes under the master. The member initializer has already
    // created the mixer when this body runs.
    AudioMixerTest() {
        music = mixer->AddGroup("Music");
        jingles = mixer->AddGroup("Jingles", music.get());
        sounds = mixer->AddGroup("Sounds");
        mixer->ExposeVolume("MasterVolume", *mixer->master());
        mixer->ExposeVolume("MusicVolume", *music);
        mixer->ExposeVolume("JinglesVolume", *jingles);
        mixer->ExposeVolume("SoundsVolume", *sounds);
    }

    engine::testing::World world;
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Main");
    std::shared_ptr<AudioMixerGroup> music, jingles, sounds;
};

TEST_F(AudioMixerTest, DecibelsBecomeGainWithMinus80AsExactSilence) {
    struct Case {
        float decibels;
        float gain;
    };
    // Gain is 10^(dB / 20), so -6.0206 dB gives 0.5 and 20 dB gives 10. 40 dB is clamped to 20 and
    // also gives 10, while -80 and below give exactly 0. At -79.9 dB the gain is still about
    // 0.0001, so silence starts at the limit itself.
    for (Case c : {Case{0, 1}, Case{-80, 0}, Case{-79.9f, std::pow(10.0f, -79.9f / 20)}, Case{-200, 0},
                   Case{-6.0206f, 0.5f}, Case{20, 10}, Case{40, 10}}) {
        ASSERT_TRUE(mixer->SetFloat("SoundsVolume", c.decibels));
        // The tolerance scales with the expected gain; a fixed 1e-4 would let the -79.9 dB case
        // pass even if it came out silent.
        EXPECT_NEAR(sounds->effectiveGain(), c.gain, c.gain * 1e-4f) << c.decibels << " dB";
        if (c.gain == 0) {
            EXPECT_EQ(sounds->effectiveGain(), 0.0f) << c.decibels << " dB";
        }
    }
}

TEST_F(AudioMixerTest, ParametersReadBackClampedToTheVolumeRange) {
    // The odd starting value proves that GetFloat really writes the default of 0 dB.
    float value = 123;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 0.0f);
    mixer->SetFloat("MusicVolume", -80);
    mixer->GetFloat("MusicVolume", value);
    EXPECT_EQ(value, -80.0f);
    mixer->SetFloat("MusicVolume", -500);
    mixer->GetFloat("MusicVolume", value);
    EXPECT_EQ(value, -80.0f);
    mixer->SetFloat("MusicVolume", 35);
    mixer->GetFloat("MusicVolume", value);
    EXPECT_EQ(value, 20.0f);
}

TEST_F(AudioMixerTest, NestedGroupsMultiplyTheirGains) {
    mixer->SetFloat("MasterVolume", -6.0206f);
    mixer->SetFloat("MusicVolume", -6.0206f);
    // Master and Music each halve the signal: 0.5 * 0.5 = 0.25. Jingles sits at 0 dB itself and
    // takes over its parent's 0.25, while Sounds sees just the master's 0.5.
    EXPECT_NEAR(music->effectiveGain(), 0.25f, 1e-4f);
    EXPECT_NEAR(jingles->effectiveGain(), 0.25f, 1e-4f);
    EXPECT_NEAR(sounds->effectiveGain(), 0.5f, 1e-4f);

    mixer->SetFloat("MusicVolume", -80);
    EXPECT_EQ(jingles->effectiveGain(), 0.0f);
    EXPECT_NEAR(sounds->effectiveGain(), 0.5f, 1e-4f);

    // Music goes back to 0 dB first, so the silence checked below can come from the master alone.
    mixer->SetFloat("MusicVolume", 0);
    mixer->SetFloat("MasterVolume", -80);
    for (auto* group : {music.get(), jingles.get(), sounds.get()}) EXPECT_EQ(group->effectiveGain(), 0.0f);
}

TEST_F(AudioMixerTest, UnknownParametersAndNaNAreRefused) {
    float value = 7;
    EXPECT_FALSE(mixer->SetFloat("VoiceVolume", -80));
    EXPECT_FALSE(mixer->GetFloat("VoiceVolume", value));
    // A failed read leaves the caller's variable as it was.
    EXPECT_EQ(value, 7.0f);
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", std::nanf("")));
    EXPECT_EQ(music->volumeDecibels(), 0.0f);
}

TEST_F(AudioMixerTest, ExposingTwiceOrAForeignGroupIsRefused) {
    // The name stays bound to Music, so the next SetFloat must not reach Sounds, whose gain
    // remains 1.
    EXPECT_FALSE(mixer->ExposeVolume("MusicVolume", *sounds));
    mixer->SetFloat("MusicVolume", -80);
    EXPECT_EQ(sounds->effectiveGain(), 1.0f);

    auto other = AudioMixer::Create("Other");
    EXPECT_FALSE(mixer->ExposeVolume("OtherVolume", *other->master()));
    // One warning for each refusal, both carrying the name of the mixer that was asked, not that
    // of the group's owner.
    EXPECT_EQ(world.CountLog(LogLevel::Warning, "Mixer 'Main'"), 2);
}

TEST_F(AudioMixerTest, GroupsAreFoundByNameAndPath) {
    EXPECT_EQ(jingles->path(), "Master/Music/Jingles");
    EXPECT_EQ(mixer->FindGroup("Sounds"), sounds);
    EXPECT_EQ(mixer->FindGroup("Voices"), nullptr);
    // Matching works on the path, not just the name: Jingles is found because its path contains
    // Music. The parent comes before its child.
    auto found = mixer->FindMatchingGroups("Music");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], music);
    EXPECT_EQ(found[1], jingles);
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 4u);
}

TEST_F(AudioMixerTest, AGroupKeepsItsMixerAlive) {
    std::weak_ptr<AudioMixer> watch = mixer;
    std::shared_ptr<AudioMixerGroup> held = jingles;
    // Every other strong reference is dropped, leaving one group to hold the whole mixer.
    mixer.reset();
    music.reset();
    jingles.reset();
    sounds.reset();
    ASSERT_FALSE(watch.expired());
    // Music still exists inside the mixer although the test let go of it, and Jingles still hears
    // its parent's volume.
    held->audioMixer().SetFloat("MusicVolume", -80);
    EXPECT_EQ(held->effectiveGain(), 0.0f);
    held.reset();
    // Once the last outside group goes, the mixer goes too, so mixer and groups must not keep each
    // other alive through strong references.
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace engine

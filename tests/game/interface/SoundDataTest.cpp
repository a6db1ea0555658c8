/*
 * Checks how a sound group chooses a clip and which source plays it. Pooled plays take an idle
 * source from the pool and give it the group's routing, while the other path plays on a source the
 * caller supplies. The two paths remember their last clip separately, and the tests tell them
 * apart through lastIndex, the sources' properties and the voices of the audio backend. The rest
 * covers lookup by index, the pool's spatial blend and the preview that switches itself off.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "game/interface/SoundHolder.h"
#include "game/interface/SoundPreview.h"
#include "game/interface/SourcePool.h"
#include "tests/game/interface/SoundFixture.h"

namespace {

using engine::LogLevel;

class SoundDataTest : public soundtest::SoundFixture {
protected:
    // The log is cleared after set-up, so the tests that expect an empty log see only what their
    // own plays wrote.
    SoundDataTest() {
        BuildSound();
        world.ClearLog();
    }

    std::shared_ptr<engine::AudioClip> a = Clip("A"), b = Clip("B"), c = Clip("C");
};

TEST_F(SoundDataTest, TheFirstRandomPlayAfterLoadingNeverTakesClipZero) {
    std::set<std::string> firsts;
    for (uint32_t seed = 1; seed <= 64; ++seed) {
        engine::Random::InitState(seed);
        // A new group is made for each seed because the memory of the last clip lives in the
        // group. It starts at index 0, and a random play avoids the remembered index, so A cannot
        // come first.
        auto group = Group("abc", {a, b, c});
        firsts.insert(PlayedBy([&] { group->Play(); }));
    }
    EXPECT_EQ(firsts, (std::set<std::string>{"B", "C"})) << "B and C drawn evenly, never A";
}

TEST_F(SoundDataTest, TwoClipsAlternateFromTheSecond) {
    auto group = Group("ab", {a, b});
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) played.push_back(PlayedBy([&] { group->Play(); }));
    EXPECT_EQ(played, (std::vector<std::string>{"B", "A", "B", "A"}));
}

TEST_F(SoundDataTest, ASingleClipAlwaysPlaysOnBothPathsAndKeepsLastIndex) {
    auto group = Group("a", {a});
    // Index 3 lies outside a group of one clip. It still reads 3 at the end, so the single-clip
    // case neither uses nor rewrites it.
    group->SetLastIndex(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PlayedBy([&] { group->Play(); }), "A");
        group->Play(*choiceSource, 0);
    }
    EXPECT_EQ(group->lastIndex(), 3);
    EXPECT_EQ(VoicesOf(a), 3) << "the given source stacks its three one-shots";
}

TEST_F(SoundDataTest, TheGivenSourceNeverRepeatsAClipByIdentity) {
    auto group = Group("abc", {a, b, c});
    std::vector<const engine::AudioClip*> order;
    for (int i = 0; i < 60; ++i) {
        // Stopping the source first leaves one voice sounding after each play, which is why taking
        // the first entry is enough.
        choiceSource->Stop();
        group->Play(*choiceSource, 0);
        order.push_back(PlayingClips().at(0));
    }
    std::set<const engine::AudioClip*> seen(order.begin(), order.end());
    EXPECT_EQ(seen.size(), 3u);
    for (size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]) << "play " << i;
    EXPECT_EQ(group->lastIndex(), 0) << "the given-source path keeps its own memory";
}

TEST_F(SoundDataTest, PlayNextGoesInOrderAndARandomPlaySetsWhereItGoesOn) {
    auto group = Group("abc", {a, b, c});
    std::vector<std::string> played;
    // PlayNext plays the clip at lastIndex and then moves it on, wrapping at the end. Four plays
    // give A, B, C, A and leave it at 1.
    for (int i = 0; i < 4; ++i) played.push_back(PlayedBy([&] { group->PlayNext(); }));
    EXPECT_EQ(played, (std::vector<std::string>{"A", "B", "C", "A"}));

    // With lastIndex at 1 the random play avoids B and stores the index it chose without moving
    // on. PlayNext therefore repeats that clip first, then continues: B after A, or A after C.
    std::string random = PlayedBy([&] { group->Play(); });
    EXPECT_NE(random, "B") << "lastIndex pointed at B";
    EXPECT_EQ(PlayedBy([&] { group->PlayNext(); }), random) << "the clip Play just played, again";
    EXPECT_EQ(PlayedBy([&] { group->PlayNext(); }), random == "A" ? "B" : "A");
}

TEST_F(SoundDataTest, ABusyPoolDropsEveryPooledPlayAndChangesNothing) {
    auto longClip = Clip("long", 5);
    // A five-second clip on every pool source leaves no idle one for the plays below.
    for (engine::AudioSource* source : pool) source->PlayOneShot(longClip);
    auto group = Group("abc", {a, b, c});
    group->SetLastIndex(1);
    group->Play();
    group->Play(0.2f);
    group->PlayNext();
    group->PlayNext(0.2f);
    // The argument type picks the overload: the integer 2 asks for the clip at that index, while
    // 0.2f above is a pitch range.
    group->Play(2);
    EXPECT_EQ(VoicesOf(a) + VoicesOf(b) + VoicesOf(c), 0);
    EXPECT_EQ(group->lastIndex(), 1);
    EXPECT_TRUE(world.log().empty()) << "dropped silently";
}

TEST_F(SoundDataTest, APooledPlayTakesTheFirstIdleSourceWithTheGroupsRouting) {
    auto mixer = engine::AudioMixer::Create("mix");
    auto group = Group("ab", {a, b});
    group->output = mixer->AddGroup("Game");
    group->volume = 0.4f;
    group->pitch = 1.25f;
    // Only the first source is busy, so the play must land on the second and leave the third idle.
    pool[0]->PlayOneShot(Clip("busy", 5));
    group->Play();
    EXPECT_TRUE(pool[1]->isPlaying());
    EXPECT_FALSE(pool[2]->isPlaying());
    EXPECT_EQ(pool[1]->outputAudioMixerGroup(), group->output);
    EXPECT_FLOAT_EQ(pool[1]->volume(), 0.4f);
    EXPECT_FLOAT_EQ(pool[1]->pitch(), 1.25f);
}

TEST_F(SoundDataTest, PitchRangesAreDrawnAboveTheGroupsPitch) {
    auto group = Group("a", {a});
    group->pitch = 0.9f;
    float lowest = 10, highest = 0;
    for (int i = 0; i < 200; ++i) {
        // Both sources are stopped each round. Otherwise the pooled play would move on to another
        // source and pool[0] would keep an old pitch. The draws lie between 0.9 and 0.9 + 0.5 =
        // 1.4.
        StopPool();
        group->Play(0.5f);
        lowest = std::min(lowest, pool[0]->pitch());
        highest = std::max(highest, pool[0]->pitch());
        choiceSource->Stop();
        group->Play(*choiceSource, 0.5f);
        lowest = std::min(lowest, choiceSource->pitch());
        highest = std::max(highest, choiceSource->pitch());
    }
    EXPECT_GE(lowest, 0.9f);
    EXPECT_LE(highest, 1.4f);
    EXPECT_GT(highest - lowest, 0.45f) << "spread over the whole range";
}

TEST_F(SoundDataTest, TheGivenSourceKeepsItsOwnRoutingAndStacksOneShots) {
    auto mixer = engine::AudioMixer::Create("mix");
    auto own = mixer->AddGroup("Choice");
    choiceSource->SetOutputAudioMixerGroup(own);
    auto group = Group("ab", {a, b});
    group->output = mixer->AddGroup("Game");
    group->volume = 0.3f;
    group->Play(*choiceSource, 0);
    group->Play(*choiceSource, 0);
    // The group's volume is applied to the given source, but its output is not: the source stays
    // on its own mixer group.
    EXPECT_EQ(choiceSource->outputAudioMixerGroup(), own);
    EXPECT_FLOAT_EQ(choiceSource->volume(), 0.3f);
    EXPECT_EQ(VoicesOf(a) + VoicesOf(b), 2);
}

TEST_F(SoundDataTest, AGroupWithoutTheClipAPlayNeedsPlaysNothingAndSaysWhich) {
    auto empty = Group("Hoover bites", {});
    empty->Play();
    empty->Play(0.2f);
    empty->PlayNext();
    empty->Play(*choiceSource, 0);
    EXPECT_EQ(world.CountLog(LogLevel::Error, "Sound group 'Hoover bites' has no clips"), 4);

    auto two = Group("Two", {a, b});
    // Two clips have the indices 0 and 1, so 2 is the first one out of range.
    two->Play(2);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Sound group 'Two' has no clip 2 (2 clips)"));
    EXPECT_TRUE(PlayingClips().empty());
}

TEST_F(SoundDataTest, SoundHolderPlaysByIndexAndIgnoresIndicesOutsideItsGroups) {
    auto& holder = engine::GameObject::Create("Holder").AddComponent<SoundHolder>();
    holder.sounds = {Group("a", {a}), nullptr, Group("b", {b})};
    // The three cases are an index past the end, a negative one and a slot that holds no group.
    for (int index : {3, -1, 1}) EXPECT_EQ(PlayedBy([&] { holder.PlaySound(index); }), "") << index;
    EXPECT_EQ(PlayedBy([&] { holder.PlaySound(2); }), "B");
    EXPECT_TRUE(world.log().empty());
}

class SourcePoolBlendTest : public soundtest::SoundFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SourcePoolBlendTest, SetUpMakesThePoolsActiveSourcesSpatialOrFlatAsSoundSays) {
    bool use3D = GetParam();
    // The callback runs before the scope closes, so these changes are in place when the pool is
    // set up. A blend of 0.5 matches neither outcome, so a source that was skipped can be told
    // from one that was set.
    BuildSound(3, [&](Sound& service) {
        service.use3D = use3D;
        pool[2]->gameObject().SetActive(false);
        pool[2]->SetSpatialBlend(0.5f);
        pool[0]->SetSpatialBlend(0.5f);
    });
    EXPECT_FLOAT_EQ(pool[0]->spatialBlend(), use3D ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(pool[1]->spatialBlend(), use3D ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(pool[2]->spatialBlend(), 0.5f) << "inactive sources are left as they are";
}

INSTANTIATE_TEST_SUITE_P(Use3D, SourcePoolBlendTest, ::testing::Bool());

TEST_F(SoundDataTest, APreviewSilencesItsSourceAndSwitchesItselfOff) {
    auto mixer = engine::AudioMixer::Create("mix");
    SoundPreview* preview = nullptr;
    engine::AudioSource* source = nullptr;
    {
        engine::ConstructionScope scope;
        auto& object = engine::GameObject::Create("Preview");
        source = &object.AddComponent<engine::AudioSource>();
        // Each property gets a value other than the one expected later, so every check below
        // proves a reset. No frame is stepped: the preview does its work as the scope closes.
        source->SetClip(a);
        source->SetOutputAudioMixerGroup(mixer->AddGroup("Game"));
        source->SetVolume(0.2f);
        source->SetPitch(2);
        preview = &object.AddComponent<SoundPreview>();
        preview->source = source;
    }
    EXPECT_FALSE(preview->gameObject().activeSelf());
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup(), nullptr);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
    EXPECT_EQ(VoicesOf(a), 0);
}

} // namespace

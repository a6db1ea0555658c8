/*
 * Checks which clip the sound service starts, and when it drops a call, by building a real service
 * on a silent backend and looking at the voices afterwards. Most tests call Build(), step the game
 * clock with Advance(), then wrap one operation in Heard(), which returns the clip name it
 * started. Timing is the main subject: several operations share one timestamp, so the result of a
 * call depends on what played before it. The remaining tests cover set-up from saved settings,
 * muting, mixer volumes, scene loads and the hold, drag and phase sources. Anything that set-up
 * reads has to be in place before Build().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "game/core/PlayerData.h"
#include "tests/game/interface/SoundFixture.h"

namespace {

using engine::LogLevel;

// Every group the catalogue plays, each with a clip named after it, and a mixer with the two
// exposed volumes.
class SoundTest : public soundtest::SoundFixture {
protected:
    // The lambda fills the service before its set-up runs. Groups not assigned here stay unset,
    // which the NextPhase test relies on. Clearing the log at the end leaves the tests with only
    // the messages their own calls cause.
    void Build() {
        BuildSound(8, [&](Sound& service) {
            service.settings = {mixer, "GameVolume", "MusicVolume"};
            service.toy.shake = Named("shake");
            service.eggSounds.punchEgg = Named("punch");
            service.eggSounds.hooverYummy = Named("yummy");
            service.uISounds.crashPhaseComplete = Named("complete");
            // CrashPhaseHitSound uses the enum value as the index here: None finds the null entry
            // 0 and Chocolate finds entry 1. ScaleBits plays entry 5. With six entries, Christmas
            // (8) lies past the end.
            service.breakables.eggPartSounds = {nullptr, Named("chocolate"), Named("nest"), Named("fresca"),
                                                Named("crystal"), Named("shard")};
        });
        world.ClearLog();
    }

    // One clip per group makes the choice of clip certain, so a test can expect an exact name. At
    // one second the clip is still sounding when a test counts voices shortly after the call.
    std::shared_ptr<SoundData> Named(const std::string& name) { return Group(name, {Clip(name, 1)}); }

    // The clip a call started on the pool ("" for none).
    std::string Heard(const std::function<void()>& call) {
        // PlayedBy stops the pool only. These two sources lie outside it, so a clip left on them
        // by an earlier call has to be silenced here or it could be taken for the sound of this
        // call.
        playback->foilSource->Stop();
        choiceSource->Stop();
        return PlayedBy(call);
    }

    // Steps the game clock to `seconds` past now (the World's frames are 0.05 s here).
    void Advance(double seconds) { world.Step(static_cast<int>(std::lround(seconds / world.frameTime()))); }

    // Must stay declared before the two groups: members are initialised in declaration order, and
    // both groups are made from this mixer.
    std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::Create("mix");
    std::shared_ptr<engine::AudioMixerGroup> music = mixer->AddGroup("Music");
    std::shared_ptr<engine::AudioMixerGroup> game = mixer->AddGroup("Game");

    // At 0.05 s a frame, times such as 0.1, 0.15 and 0.4 s are whole numbers of frames. The
    // exposed names must match the ones Build() puts in the settings, since the service finds its
    // volumes by name.
    SoundTest() {
        world.SetFrameTime(0.05);
        mixer->ExposeVolume("MusicVolume", *music);
        mixer->ExposeVolume("GameVolume", *game);
    }
};

TEST_F(SoundTest, PartKillsInsideTheWindowAreDroppedAndTheWindowIsStrict) {
    Build();
    Advance(1); // past the window of the timestamp's start value
    struct Kill {
        double at; // after the first kill
        bool plays;
    };
    // The window runs from the last kill that played, not the last one tried. The kill at 0.2 s
    // plays although one was dropped at 0.1 s, and 0.4 s plays because it is 0.2 s after the one
    // at 0.2 s, despite the drop at 0.35 s.
    const Kill kills[] = {{0, true}, {0.1, false}, {0.2, true}, {0.35, false}, {0.4, true}};
    double now = 0;
    for (const Kill& kill : kills) {
        Advance(kill.at - now);
        now = kill.at;
        EXPECT_EQ(Heard([&] { sound->CrashPhaseHitSound(EggPartSound::Chocolate); }), kill.plays ? "chocolate" : "")
            << "kill at " << kill.at << " s (0.35 s is exactly 0.15 s after the last one played)";
    }
}

TEST_F(SoundTest, WithTheGamePausedNoThrottledSoundPassesAgain) {
    Build();
    Advance(1);
    EXPECT_EQ(Heard([&] { sound->HooverYummy(); }), "yummy");
    // The throttle compares game time, which stands still at scale 0. However many real seconds
    // are stepped, no time has passed since the first sound, so the shared window stays closed.
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 5; ++i) {
        world.StepSeconds(1);
        EXPECT_EQ(Heard([&] { sound->HooverYummy(); }), "");
        EXPECT_EQ(Heard([&] { sound->CrashPhaseHitSound(EggPartSound::Crystal); }), "");
    }
}

// Each operation has its own wait but measures it from one shared timestamp, which a sound that
// plays moves forward. The shake at 0 blocks the punch at 0.2 s, the punch at 0.45 s blocks the
// kill at 0.55 s, and the kill at 0.65 s blocks the next two calls at 0.75 s.
TEST_F(SoundTest, FiveOperationsShareOneWindow) {
    Build();
    Advance(1);
    EXPECT_EQ(Heard([&] { sound->PartShake(); }), "shake");
    Advance(0.2);
    sound->Punch();
    EXPECT_EQ(VoicesOf(sound->eggSounds.punchEgg->clips[0]), 0) << "a punch inside the shake's 0.4 s";
    Advance(0.25);
    sound->Punch();
    EXPECT_EQ(VoicesOf(sound->eggSounds.punchEgg->clips[0]), 1);

    Advance(0.1);
    EXPECT_EQ(Heard([&] { sound->CrashPhaseHitSound(EggPartSound::Chocolate); }), "") << "0.1 s after the punch";
    Advance(0.1);
    EXPECT_EQ(Heard([&] { sound->CrashPhaseHitSound(EggPartSound::Chocolate); }), "chocolate");
    Advance(0.1);
    EXPECT_EQ(Heard([&] { sound->HooverYummy(); }), "") << "0.1 s after the kill";
    // Exactly 0.1 s after the kill, so this hit is still dropped: the wait must be exceeded, not
    // just reached. One more 0.05 s frame lets it through.
    sound->CrashPhaseHit(sound->breakables.eggPartSounds[4]);
    EXPECT_EQ(VoicesOf(sound->breakables.eggPartSounds[4]->clips[0]), 0);
    Advance(0.05);
    sound->CrashPhaseHit(sound->breakables.eggPartSounds[4]);
    EXPECT_EQ(VoicesOf(sound->breakables.eggPartSounds[4]->clips[0]), 1) << "a lightning hit waits 0.1 s only";
}

TEST_F(SoundTest, NoneNeitherPlaysNorRestartsTheWindow) {
    Build();
    Advance(1);
    EXPECT_EQ(Heard([&] { sound->CrashPhaseHitSound(EggPartSound::Chocolate); }), "chocolate");
    Advance(0.2);
    EXPECT_EQ(Heard([&] { sound->CrashPhaseHitSound(EggPartSound::None); }), "");
    // Had None moved the timestamp, the next kill would be only 0.1 s into a 0.15 s window and
    // would be dropped. The empty log also shows that the null entry for None is not reported as a
    // missing group.
    Advance(0.1);
    EXPECT_EQ(Heard([&] { sound->CrashPhaseHitSound(EggPartSound::Chocolate); }), "chocolate")
        << "0.1 s after the None, 0.3 s after the last kill";
    EXPECT_TRUE(world.log().empty());
}

TEST_F(SoundTest, ScaleBitsEverySixHundredthsPlayEachTimeOnTheirOwnTimer) {
    Build();
    // The finer frame makes 0.06 s three frames and 0.04 s two. At 0.05 s both would round to a
    // single frame and the two cases could not be told apart.
    world.SetFrameTime(0.02);
    Advance(1);
    engine::AudioSource& funnel = *playback->foilSource;
    const auto& shard = sound->breakables.eggPartSounds[5]->clips[0];
    for (int i = 0; i < 6; ++i) {
        sound->HooverYummy(); // keeps the shared window busy
        // Silences the previous bit, whose one second clip would still be running, so that the
        // count of one belongs to the call that follows.
        funnel.Stop();
        sound->ScaleBits();
        EXPECT_EQ(VoicesOf(shard), 1) << "bit " << i;
        Advance(0.06);
    }
    funnel.Stop();
    sound->ScaleBits();
    Advance(0.04);
    sound->ScaleBits();
    EXPECT_EQ(VoicesOf(shard), 1) << "a bit 0.04 s after the last is dropped";
}

TEST_F(SoundTest, AnEggPartSoundPastTheArrayPlaysNothingAndSaysWhich) {
    Build();
    Advance(1);
    EXPECT_EQ(Heard([&] { sound->CrashPhaseHitSound(EggPartSound::Christmas); }), "");
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Sound has no egg part sound 8 (6 in eggPartSounds)"));
    // No time is stepped between the two calls, so this one can play only if the rejected index
    // left the timestamp alone.
    EXPECT_EQ(Heard([&] { sound->CrashPhaseHitSound(EggPartSound::Chocolate); }), "chocolate")
        << "the bad call did not take the window";
}

TEST_F(SoundTest, AnOperationWhoseGroupIsUnsetPlaysNothingAndNamesItself) {
    Build();
    EXPECT_EQ(Heard([&] { sound->NextPhase(); }), "");
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Sound::NextPhase has no clip group set"));
}

TEST_F(SoundTest, TheLinkAndCrashCompletionsPlayTheSameGroup) {
    Build();
    EXPECT_EQ(Heard([&] { sound->LinkPhaseComplete(); }), "complete");
    EXPECT_EQ(Heard([&] { sound->CrashPhaseComplete(); }), "complete");
}

// Each pair is one saved state to start from; the four instances below cover both settings on and
// off in combination.
struct SavedSettings {
    bool sound;
    bool music;
};

class SoundSetUpTest : public SoundTest, public ::testing::WithParamInterface<SavedSettings> {};

TEST_P(SoundSetUpTest, SetUpAppliesTheSavedSoundAndMusicSettings) {
    auto [soundOn, musicOn] = GetParam();
    // Must come before Build(), because the service reads the saved settings during its set-up.
    PlayerData::Instance()->settings.SetValue({soundOn, musicOn, false});
    Build();
    std::vector<engine::AudioSource*> collected = pool;
    collected.insert(collected.end(), {choiceSource, playback->foilSource.get(), playback->holdSource.get(),
                                       playback->amboSource.get()});
    for (engine::AudioSource* source : collected) EXPECT_EQ(source->mute(), !soundOn) << source->name();
    // Starts at a value that is neither 0 nor -80, so neither expected result can come from a
    // variable that was not written.
    float decibels = 1;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", decibels));
    EXPECT_FLOAT_EQ(decibels, musicOn ? 0.0f : -80.0f);
    ASSERT_TRUE(mixer->GetFloat("GameVolume", decibels));
    EXPECT_FLOAT_EQ(decibels, 0.0f) << "the game group is not a saved setting";

    // The argument means "sounds on", whatever the name suggests: true unmutes the sources and
    // false mutes them.
    sound->DisableAllSoundsHard(true);
    for (engine::AudioSource* source : collected) EXPECT_FALSE(source->mute());
}

INSTANTIATE_TEST_SUITE_P(Saved, SoundSetUpTest,
                         ::testing::Values(SavedSettings{true, true}, SavedSettings{false, true},
                                           SavedSettings{true, false}, SavedSettings{false, false}));

// Build() is not called, so Instance() has to create the service itself, without the mixer, groups
// and sources the fixture would supply. Set-up must cope with those gaps without logging an error.
TEST_F(SoundTest, AServiceMadeOnDemandSetsUpWithoutComplaint) {
    Sound* made = Sound::Instance();
    EXPECT_EQ(made->gameObject().name(), "[Sound]");
    EXPECT_EQ(world.CountLog(LogLevel::Error, ""), 0);
}

// The service collects its sources once, at set-up. Parenting a new source beneath it later does
// not add it to that collection, so the mute passes it by.
TEST_F(SoundTest, OnlyTheSourcesThereAtSetUpFollowTheMute) {
    Build();
    auto& later = engine::GameObject::Create("Later").AddComponent<engine::AudioSource>();
    later.transform().SetParent(&sound->transform(), false);
    sound->DisableAllSoundsHard(false);
    EXPECT_TRUE(pool[0]->mute());
    EXPECT_FALSE(later.mute());
}

TEST_F(SoundTest, TheMixerTogglesSetTheirGroupsAndAnUnknownNameIsAnError) {
    Build();
    float decibels = 1;
    sound->GameSoundsEnabled(false);
    mixer->GetFloat("GameVolume", decibels);
    EXPECT_FLOAT_EQ(decibels, -80.0f);
    // Switched off first so that the 0 dB read below is the work of the second call and not just
    // the volume the group started with.
    sound->GameMusicEnabled(false);
    sound->GameMusicEnabled(true);
    mixer->GetFloat("MusicVolume", decibels);
    EXPECT_FLOAT_EQ(decibels, 0.0f);

    // The parameter name is read from the settings on each call, so a change after set-up takes
    // effect at once.
    sound->settings.music = "Misspelt";
    sound->GameMusicEnabled(false);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Audio mixer 'mix' has no parameter 'Misspelt'"));
}

TEST_F(SoundTest, TheServiceOutlivesASceneLoadWithItsSources) {
    Build();
    engine::Scene::RegisterScene(44, [] { engine::GameObject::Create("Level"); });
    engine::LoadScene(44);
    world.Step();
    EXPECT_EQ(Sound::Instance(), sound);
    EXPECT_EQ(Heard([&] { sound->CrashPhaseComplete(); }), "complete");
}

TEST_F(SoundTest, HoldAndDragOperationsDriveThePlaybackSources) {
    Build();
    auto foil = Named("foil");
    // Assigned after set-up: the operation looks up its group when called.
    sound->eggSounds.foilSingle = foil;
    sound->SetStandardFoil();
    engine::AudioSource& hold = *playback->holdSource;
    EXPECT_TRUE(hold.isPlaying());
    EXPECT_TRUE(hold.loop());
    EXPECT_FLOAT_EQ(playback->holdFadeTime, 0.2f);
    sound->SoundOnDrag(0.5f, true);
    // Lasts as long as holdFadeTime, 0.2 s or four frames, so the volume has reached its target
    // when it is checked.
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(hold.volume(), 1.0f);
    sound->StopAndClearHoldSource();
    EXPECT_FALSE(hold.isPlaying());
    EXPECT_EQ(hold.clip(), nullptr);

    sound->PhaseStart(foil);
    EXPECT_EQ(playback->amboSource->clip(), foil->clips[0]);
    EXPECT_TRUE(playback->amboSource->isPlaying());
    sound->PhaseEnd();
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(playback->amboSource->volume(), 0.0f);
}

} // namespace

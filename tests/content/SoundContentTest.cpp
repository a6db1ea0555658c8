/*
 * Builds the game's sound object with SoundContent::BuildSound and checks the result: its clip
 * groups, music, mute settings, pooled playback and survival of a scene reload. Tests about saved
 * settings write them to PlayerData before building, because they check the state sound starts in.
 * Playback is judged by the state of the audio sources and the voices per clip, not by listening
 * to output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scene/SoundContent.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/PlayerData.h"
#include "game/interface/Sound.h"
#include "game/interface/SourcePool.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::LogLevel;

class SoundContentTest : public gametest::GameTest {
protected:
    SoundContentTest() { engine::RegisterEngineAssetLoaders(); }

    // Every group the holders hold, by field.
    static std::vector<std::pair<std::string, std::shared_ptr<SoundData>>> Groups(const Sound& sound) {
        // The labels serve only the failure messages. A group added to the holders is not checked
        // until it is listed here too.
        std::vector<std::pair<std::string, std::shared_ptr<SoundData>>> groups = {
            {"pickUp", sound.toy.pickUp}, {"release", sound.toy.release}, {"place", sound.toy.place},
            {"shake", sound.toy.shake}, {"stickerPhase", sound.toy.stickerPhase},
            {"stickerUp", sound.toy.stickerUp}, {"stickerDown", sound.toy.stickerDown},
            {"flipEgg", sound.eggSounds.flipEgg}, {"gripEgg", sound.eggSounds.gripEgg},
            {"unGripEgg", sound.eggSounds.unGripEgg}, {"punchEgg", sound.eggSounds.punchEgg},
            {"foilSingle", sound.eggSounds.foilSingle}, {"hooverYummy", sound.eggSounds.hooverYummy},
            {"capsulePop", sound.eggSounds.capsulePop}, {"standartCapsuleHold", sound.eggSounds.standartCapsuleHold},
            {"travelScreen", sound.uISounds.travelScreen}, {"dropLetters", sound.uISounds.dropLetters},
            {"placeOnShelf", sound.uISounds.placeOnShelf}, {"nextPhase", sound.uISounds.nextPhase},
            {"linkPhaseStart", sound.uISounds.linkPhaseStart}, {"foilPhaseComplete", sound.uISounds.foilPhaseComplete},
            {"crashPhaseComplete", sound.uISounds.crashPhaseComplete}, {"finishScreen", sound.uISounds.finishScreen},
            {"nextEgg", sound.uISounds.nextEgg}, {"epicScreen", sound.uISounds.epicScreen},
        };
        // Starts at 1 because slot 0 is null on purpose. With ten slots this adds nine groups,
        // eggPartSounds[1] to eggPartSounds[9].
        for (size_t i = 1; i < sound.breakables.eggPartSounds.size(); ++i)
            groups.emplace_back("eggPartSounds[" + std::to_string(i) + "]", sound.breakables.eggPartSounds[i]);
        return groups;
    }

    // Finds the music by the name of its game object, so renaming that object breaks the tests
    // that use it. Returns null when no source matches.
    engine::AudioSource* Music(Sound& sound) {
        for (auto* source : sound.GetComponentsInChildren<engine::AudioSource>())
            if (source->gameObject().name() == "Music") return source;
        return nullptr;
    }
};

TEST_F(SoundContentTest, EveryGroupTheCatalogueHoldsHasItsClipsAndNothingFailsToLoad) {
    Sound& sound = SoundContent::BuildSound();
    world.Step();
    // Only the first log entry is printed, and only if there is one, since front() on an empty log
    // is undefined.
    EXPECT_EQ(world.CountLog(LogLevel::Error, ""), 0) << (world.log().empty() ? "" : world.log().front().text);
    EXPECT_EQ(sound.breakables.eggPartSounds.size(), 10u) << "one per EggPartSound value";
    EXPECT_EQ(sound.breakables.eggPartSounds[0], nullptr) << "None never plays";
    for (const auto& [field, group] : Groups(sound)) {
        // Stops the test here, because the next lines read through the pointer.
        ASSERT_NE(group, nullptr) << field;
        EXPECT_FALSE(group->clips.empty()) << field;
        // Effects must all go out through one mixer group; the music has its own, checked in the
        // next test.
        EXPECT_EQ(group->output, sound.settings.mix->FindGroup("Game")) << field;
    }
    EXPECT_GE(sound.breakables.eggPartSounds[1]->clips.size(), 4u) << "chocolate cracks of several sizes";
    EXPECT_EQ(SourcePool::Instance()->sources.size(), 8u);
    EXPECT_NE(sound.choicePhase, nullptr);
    ASSERT_NE(sound.playbackSources, nullptr);
    EXPECT_FLOAT_EQ(sound.playbackSources->holdSource->volume(), 0.0f) << "a first touch fades in from silence";
    EXPECT_FLOAT_EQ(sound.playbackSources->amboSource->volume(), 0.0f);
}

TEST_F(SoundContentTest, TheMusicLoopsOnTheMusicGroupAndASavedMusicOffSilencesItFromTheStart) {
    // The first flag is sound and the second music, as this test and the one for sound off show
    // between them. Here sound stays on and music is off.
    PlayerData::Instance()->settings.SetValue({true, false, false});
    Sound& sound = SoundContent::BuildSound();
    engine::AudioSource* music = Music(sound);
    ASSERT_NE(music, nullptr);
    // Music that is switched off still plays, at zero gain. That is why switching it on below is
    // expected to raise the gain at once, with no new start.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_EQ(music->outputAudioMixerGroup(), sound.settings.mix->FindGroup("Music"));
    EXPECT_FLOAT_EQ(music->effectiveGain(), 0.0f);
    sound.GameMusicEnabled(true);
    EXPECT_GT(music->effectiveGain(), 0.0f);
}

TEST_F(SoundContentTest, ASavedSoundOffMutesEverySourceTheContentBuilds) {
    PlayerData::Instance()->settings.SetValue({false, true, false});
    Sound& sound = SoundContent::BuildSound();
    auto sources = sound.GetComponentsInChildren<engine::AudioSource>();
    // Thirteen in all, the music source among them. The exact count makes a newly added source
    // show up here, so it cannot slip past the mute check unnoticed.
    EXPECT_EQ(sources.size(), 8u + 1 + 3 + 1);
    for (auto* source : sources) EXPECT_TRUE(source->mute()) << source->gameObject().name();
}

TEST_F(SoundContentTest, ACompletionPlaysItsChimeOnThePool) {
    Sound& sound = SoundContent::BuildSound();
    sound.CrashPhaseComplete();
    // Voices are counted on the group's first clip alone, so this holds while that is the clip the
    // group plays. Exactly one voice also rules out a chime started twice.
    EXPECT_EQ(engine::testing::VoicesOf(sound.uISounds.crashPhaseComplete->clips[0]).size(), 1u);
}

TEST_F(SoundContentTest, AfterASceneReloadTheKeptSoundGoesOnAloneWithOneMusicLoop) {
    // The scene's builder makes the sound anew on each load, so the reload below really runs
    // BuildSound a second time.
    engine::Scene::RegisterScene(45, [] { SoundContent::BuildSound(); });
    world.scene().LoadSceneNow(45);
    // Taken before the reload, so that the comparison below can tell the kept object from a
    // replacement.
    Sound* first = Sound::Instance();
    engine::LoadScene(45);
    // The reload is requested through LoadScene and followed by a frame, unlike the immediate
    // LoadSceneNow above; the results are read only after that frame.
    world.Step();
    EXPECT_EQ(engine::FindObjectsOfType<Sound>().size(), 1u);
    EXPECT_EQ(Sound::Instance(), first);
    // One object is not proof enough: a second build could still have left another voice playing
    // the same music clip.
    EXPECT_EQ(engine::testing::VoicesOf(Music(*first)->clip()).size(), 1u);
}

} // namespace

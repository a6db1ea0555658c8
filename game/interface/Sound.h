#pragma once

#include <memory>
#include <source_location>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/interface/AudioSourcePlayback.h"
#include "game/interface/BreakablesSounds.h"
#include "game/interface/EggPartSound.h"
#include "game/interface/EggSounds.h"
#include "game/interface/SoundData.h"
#include "game/interface/SoundSettings.h"
#include "game/interface/ToySounds.h"
#include "game/interface/UISounds.h"

// The game's one sound service: an operation per game event, each playing its clip group in a
// fixed way. It outlives scene loads. Rapid events are throttled on game time: a sound plays
// only when the time is past its window's last play (strictly), and then restarts the window;
// five events share one window, the knife's scale bits have their own.
class Sound : public Singleton<Sound> {
public:
    static constexpr float kEggInteractionWindow = 0.4f;
    static constexpr float kCrashHitWindow = 0.1f;
    static constexpr float kPartKillWindow = 0.15f;
    static constexpr float kScaleBitsWindow = 0.05f;
    static constexpr float kHitPitchRange = 0.2f;
    static constexpr float kScaleBitsPitchRange = 0.5f;
    static constexpr float kStandardFoilReleaseFade = 0.2f;
    static constexpr float kStandardCapsuleReleaseFade = 0.1f;

    bool Use3D() const { return use3D; }

    void GripEgg(bool grip);
    void Punch();
    void GrabPart(bool grab);
    void StickerPhase();
    void StickerPick(bool up);
    void StickerPlaced();
    void PartPlace();
    void PartShake();
    void CapsulePop();
    void CrashPhaseHit(const std::shared_ptr<SoundData>& sound);
    void Flip();
    void ScaleBits();
    void HooverYummy();
    // None plays nothing and leaves the window as it is.
    void CrashPhaseHitSound(EggPartSound select);
    void TravelScreen();
    void DropLetters();
    void PlaceOnShelf();
    void FinishScreen();
    void NextEggReady();
    void EpicScreen();
    void LinkPhaseStart();
    void LinkPhaseComplete();
    void CrashPhaseComplete();
    void FoilPhaseComplete();
    void NextPhase();
    // Clip 0 of `data` as the phase ambience, faded in from silence.
    void PhaseStart(const std::shared_ptr<SoundData>& data);
    void PhaseEnd();
    void SetStandardFoil();
    void SetHoldSourceParams(const std::shared_ptr<SoundData>& data, float fadeTime);
    void SetHoldSourceStandardCapsule();
    void SoundOnHold(bool touch);
    void SoundOnHoldPausing(bool touch);
    void SoundOnDrag(float getTime, bool drag);
    void SoundOnDrag(bool drag);
    void StopAndClearHoldSource();
    // Mutes (false) or unmutes (true) the sources collected at set-up.
    void DisableAllSoundsHard(bool state);
    void GameMusicEnabled(bool enabled);
    void GameSoundsEnabled(bool enabled);
    int EggPartSoundIndex(EggPartSound select) const { return static_cast<int>(select); }

    SoundSettings settings;
    bool use3D = false;
    // The egg-choice step's source: grips, un-grips and punches stack on it.
    engine::Ref<engine::AudioSource> choicePhase;
    engine::Ref<AudioSourcePlayback> playbackSources;
    ToySounds toy;
    EggSounds eggSounds;
    BreakablesSounds breakables;
    UISounds uISounds;
    // Game time of the last sound of the shared window, and of the scale bits.
    float lastEggInteractionPlayed = 0;
    float foilRetrigger = 0;

protected:
    // Kept across scene loads; the sources beneath are collected and muted by the saved sound
    // setting, and the music group follows the saved music setting.
    void Setup() override;

private:
    // True, restarting the window, when game time is past `lastPlayed` + `window`.
    static bool Throttle(float& lastPlayed, float window);
    // The group, or null with an error naming the operation that wanted it.
    static SoundData* Group(const std::shared_ptr<SoundData>& group,
                            std::source_location caller = std::source_location::current());
    // The group of `select` in eggPartSounds, or null with an error when the array is too short.
    const std::shared_ptr<SoundData>* EggPartGroup(EggPartSound select) const;
    AudioSourcePlayback* Playback(std::source_location caller = std::source_location::current()) const;
    engine::AudioSource* ChoiceSource(std::source_location caller = std::source_location::current()) const;
    // On an idle pooled source at the group's pitch, or with `pitchRange` above it.
    static void PlayPooled(const std::shared_ptr<SoundData>& group,
                           std::source_location caller = std::source_location::current());
    static void PlayPooled(const std::shared_ptr<SoundData>& group, float pitchRange,
                           std::source_location caller = std::source_location::current());
    void PlayOnChoiceSource(const std::shared_ptr<SoundData>& group,
                            std::source_location caller = std::source_location::current());
    void PlayFunneled(const std::shared_ptr<SoundData>& group, float pitchRange,
                      std::source_location caller = std::source_location::current());

    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
};

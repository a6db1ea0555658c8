/*
 * Turns game events into clip-group plays along three one-shot routes (a pooled source, the
 * egg-choice source and the playback object's funnel), plus that object's longer ambience, hold
 * and drag sounds. A one-shot event picks its group, the rapid ones pass Throttle, and a helper
 * then looks up the group and the source it needs. When one is missing, the helper logs the name
 * of the calling operation and the event stays silent.
 */
#include "game/interface/Sound.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/core/PlayerData.h"

namespace {

// "void Sound::GrabPart(bool)" reads as "Sound::GrabPart".
std::string_view OperationName(const std::source_location& where) {
    std::string_view name = where.function_name();
    // The parameter list goes first because it can hold spaces: in "void
    // Sound::SetHoldSourceParams(const std::shared_ptr<SoundData>&, float)" the last space stands
    // before "float", not before the name.
    name = name.substr(0, name.find('('));
    // Without a space, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind(' ') + 1);
}

} // namespace

void Sound::Setup() {
    engine::DontDestroyOnLoad(gameObject());
    for (engine::AudioSource* source : GetComponentsInChildren<engine::AudioSource>(false))
        _audioSources.emplace_back(source);
    const PlayerData::Settings& saved = PlayerData::Instance()->settings.Value();
    // Needs the list filled above; run before the loop, it would mute nothing.
    DisableAllSoundsHard(saved.isSoundEnable);
    // So a player who switched music off doesn't hear it again after a restart. A service made
    // on demand has no mixer to switch.
    if (settings.mix) GameMusicEnabled(saved.isMusicEnable);
}

void Sound::GripEgg(bool grip) { PlayOnChoiceSource(grip ? eggSounds.gripEgg : eggSounds.unGripEgg); }

void Sound::Punch() {
    if (Throttle(lastEggInteractionPlayed, kEggInteractionWindow)) PlayOnChoiceSource(eggSounds.punchEgg);
}

void Sound::GrabPart(bool grab) { PlayPooled(grab ? toy.pickUp : toy.release); }

void Sound::StickerPhase() { PlayPooled(toy.stickerPhase); }

void Sound::StickerPick(bool up) { PlayPooled(up ? toy.stickerUp : toy.release); }

void Sound::StickerPlaced() { PlayPooled(toy.stickerDown); }

void Sound::PartPlace() { PlayPooled(toy.place); }

void Sound::PartShake() {
    if (Throttle(lastEggInteractionPlayed, kEggInteractionWindow)) PlayPooled(toy.shake);
}

void Sound::CapsulePop() { PlayPooled(eggSounds.capsulePop); }

// The window restarts before the group is looked up, so an unset `sound` logs an error and still
// holds back the other events of the shared window.
void Sound::CrashPhaseHit(const std::shared_ptr<SoundData>& sound) {
    if (Throttle(lastEggInteractionPlayed, kCrashHitWindow)) PlayFunneled(sound, kHitPitchRange);
}

void Sound::Flip() { PlayPooled(eggSounds.flipEgg); }

void Sound::ScaleBits() {
    const auto* shard = EggPartGroup(EggPartSound::Shard);
    // The slot is looked up ahead of Throttle, so an array too short for it leaves the window
    // untouched.
    if (shard && Throttle(foilRetrigger, kScaleBitsWindow)) PlayFunneled(*shard, kScaleBitsPitchRange);
}

void Sound::HooverYummy() {
    if (Throttle(lastEggInteractionPlayed, kPartKillWindow)) PlayPooled(eggSounds.hooverYummy, kHitPitchRange);
}

void Sound::CrashPhaseHitSound(EggPartSound select) {
    if (select == EggPartSound::None) return;
    const auto* group = EggPartGroup(select);
    if (group && Throttle(lastEggInteractionPlayed, kPartKillWindow)) PlayPooled(*group, kHitPitchRange);
}

void Sound::TravelScreen() { PlayPooled(uISounds.travelScreen); }

void Sound::DropLetters() { PlayPooled(uISounds.dropLetters); }

void Sound::PlaceOnShelf() { PlayPooled(uISounds.placeOnShelf); }

void Sound::FinishScreen() { PlayPooled(uISounds.finishScreen); }

void Sound::NextEggReady() { PlayPooled(uISounds.nextEgg); }

void Sound::EpicScreen() { PlayPooled(uISounds.epicScreen); }

void Sound::LinkPhaseStart() { PlayPooled(uISounds.linkPhaseStart); }

// The link phase has no completion group of its own.
void Sound::LinkPhaseComplete() { PlayPooled(uISounds.crashPhaseComplete); }

void Sound::CrashPhaseComplete() { PlayPooled(uISounds.crashPhaseComplete); }

void Sound::FoilPhaseComplete() { PlayPooled(uISounds.foilPhaseComplete); }

void Sound::NextPhase() { PlayPooled(uISounds.nextPhase); }

void Sound::PhaseStart(const std::shared_ptr<SoundData>& data) {
    SoundData* group = Group(data);
    AudioSourcePlayback* playback = Playback();
    if (!group || !playback) return;
    playback->SetAmboTrack(*group);
    playback->AmboTrackPlay();
}

void Sound::PhaseEnd() {
    if (AudioSourcePlayback* playback = Playback()) playback->AmboTrackStop();
}

void Sound::SetStandardFoil() {
    SoundData* group = Group(eggSounds.foilSingle);
    AudioSourcePlayback* playback = Playback();
    if (group && playback) playback->SetDragSource(*group, kStandardFoilReleaseFade);
}

void Sound::SetHoldSourceParams(const std::shared_ptr<SoundData>& data, float fadeTime) {
    SoundData* group = Group(data);
    AudioSourcePlayback* playback = Playback();
    if (group && playback) playback->SetHoldSource(*group, fadeTime, 0);
}

void Sound::SetHoldSourceStandardCapsule() {
    SoundData* group = Group(eggSounds.standartCapsuleHold);
    AudioSourcePlayback* playback = Playback();
    if (group && playback) playback->SetHoldSource(*group, kStandardCapsuleReleaseFade, 0);
}

void Sound::SoundOnHold(bool touch) {
    if (AudioSourcePlayback* playback = Playback()) playback->HoldSourcePlay(touch);
}

void Sound::SoundOnHoldPausing(bool touch) {
    if (AudioSourcePlayback* playback = Playback()) playback->HoldSourcePlayPause(touch);
}

void Sound::SoundOnDrag(float getTime, bool drag) {
    if (AudioSourcePlayback* playback = Playback()) playback->DragSourcePlay(getTime, drag);
}

void Sound::SoundOnDrag(bool drag) {
    if (AudioSourcePlayback* playback = Playback()) playback->DragSourcePlay(drag);
}

void Sound::StopAndClearHoldSource() {
    // Fetched once for both calls, so a missing playback object logs one error, not two.
    AudioSourcePlayback* playback = Playback();
    if (!playback) return;
    playback->DragToPlayEnd();
    playback->ClearHoldSource();
}

// `state` is true for sound on, hence the negation. This sets the mute flag of each source,
// whereas GameSoundsEnabled sets a mixer volume; neither changes the other.
void Sound::DisableAllSoundsHard(bool state) {
    for (const auto& source : _audioSources)
        if (source) source->SetMute(!state);
}

void Sound::GameMusicEnabled(bool enabled) { settings.MixGroupEnabled(settings.music, enabled); }

void Sound::GameSoundsEnabled(bool enabled) { settings.MixGroupEnabled(settings.gameSound, enabled); }

// Callers passing the same `lastPlayed` share one window, but each brings its own length. After a
// punch at 10.0 s, a crash hit at 10.2 s passes its 0.1 s window and moves the mark to 10.2, so
// the next punch has to come after 10.6 s instead of 10.4 s.
bool Sound::Throttle(float& lastPlayed, float window) {
    float now = engine::Time::time();
    if (!(now > lastPlayed + window)) return false;
    lastPlayed = now;
    return true;
}

// The default `caller` is filled in where the call is written, so a direct call from PhaseStart
// logs "Sound::PhaseStart". Helpers in between have to pass their own `caller` on, or the error
// would name the helper. The pointer returned is borrowed; the shared_ptr keeps ownership.
SoundData* Sound::Group(const std::shared_ptr<SoundData>& group, std::source_location caller) {
    if (!group) engine::Log::Error(engine::Format("{0} has no clip group set; nothing plays", OperationName(caller)));
    return group.get();
}

const std::shared_ptr<SoundData>* Sound::EggPartGroup(EggPartSound select) const {
    // A negative value would wrap to a huge index here and fail the bounds test too. A slot that
    // exists but is unset is returned as it is; Group reports it when it is played.
    auto index = static_cast<size_t>(select);
    if (index < breakables.eggPartSounds.size()) return &breakables.eggPartSounds[index];
    engine::Log::Error(engine::Format("Sound has no egg part sound {0} ({1} in eggPartSounds); nothing plays",
                                      static_cast<int>(select), breakables.eggPartSounds.size()));
    return nullptr;
}

AudioSourcePlayback* Sound::Playback(std::source_location caller) const {
    if (!playbackSources)
        engine::Log::Error(engine::Format("{0}: Sound has no playback sources; nothing plays", OperationName(caller)));
    return playbackSources.get();
}

engine::AudioSource* Sound::ChoiceSource(std::source_location caller) const {
    if (!choicePhase)
        engine::Log::Error(engine::Format("{0}: Sound has no choice source; nothing plays", OperationName(caller)));
    return choicePhase.get();
}

void Sound::PlayPooled(const std::shared_ptr<SoundData>& group, std::source_location caller) {
    if (SoundData* data = Group(group, caller)) data->Play();
}

void Sound::PlayPooled(const std::shared_ptr<SoundData>& group, float pitchRange, std::source_location caller) {
    // `pitchRange` has to stay a float: an int argument would select SoundData::Play(int), which
    // plays the clip at that index.
    if (SoundData* data = Group(group, caller)) data->Play(pitchRange);
}

void Sound::PlayOnChoiceSource(const std::shared_ptr<SoundData>& group, std::source_location caller) {
    SoundData* data = Group(group, caller);
    engine::AudioSource* source = ChoiceSource(caller);
    // A range of 0 draws from [pitch, pitch], so this route plays at the group's own pitch.
    if (data && source) data->Play(*source, 0);
}

void Sound::PlayFunneled(const std::shared_ptr<SoundData>& group, float pitchRange, std::source_location caller) {
    SoundData* data = Group(group, caller);
    AudioSourcePlayback* playback = Playback(caller);
    if (data && playback) playback->FunneledPlay(*data, pitchRange);
}

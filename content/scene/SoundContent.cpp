/*
 * Assembles the Sound object: a mixer, the audio sources, and the clip groups read from a JSON
 * asset. BuildSound does it in one construction scope, using GroupSlots to pair each field with
 * its path in the file and ReadGroup to fill it. GameGroup later reads a single group by the same
 * route, finding the mixer group through the Sound already in the scene. A missing or malformed
 * group becomes null with a logged error, so one bad entry does not stop the others.
 */
#include "content/scene/SoundContent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"
#include "game/core/JsonFields.h"
#include "game/interface/AudioContainer.h"
#include "game/interface/AudioSourcePlayback.h"
#include "game/interface/EggPartSound.h"
#include "game/interface/Sound.h"
#include "game/interface/SourcePool.h"

using engine::AudioMixerGroup;
using engine::AudioSource;
using engine::GameObject;

namespace {

using Json = nlohmann::ordered_json;
using Group = std::shared_ptr<SoundData>;

constexpr const char* kGroupsAsset = "SoundGroups";
constexpr const char* kMusicGroup = "music";
// Used both to create the mixer group and to find it again in GameGroup, so the two cannot drift
// apart.
constexpr const char* kGameMixerGroup = "Game";

// The shells' materials by the names the groups file gives them.
constexpr std::pair<EggPartSound, const char*> kEggPartNames[] = {
    {EggPartSound::Chocolate, "Chocolate"}, {EggPartSound::LozaNest, "LozaNest"},
    {EggPartSound::Fresca, "Fresca"},       {EggPartSound::Crystal, "Crystal"},
    {EggPartSound::Shard, "Shard"},         {EggPartSound::Voxel, "Voxel"},
    {EggPartSound::VoxelExplosion, "VoxelExplosion"}, {EggPartSound::Christmas, "Christmas"},
    {EggPartSound::AltChocolate, "AltChocolate"},
};

// Members are initialised in the order they are declared, so the mixer must stay first: both
// groups are made from it.
struct Mixer {
    std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::Create("GameMixer");
    std::shared_ptr<AudioMixerGroup> game = mixer->AddGroup(kGameMixerGroup);
    std::shared_ptr<AudioMixerGroup> music = mixer->AddGroup("Music");
};

GameObject& AddChild(GameObject& parent, std::string name) {
    GameObject& child = GameObject::Create(std::move(name));
    child.transform().SetParent(&parent.transform(), false);
    return child;
}

// The source stays quiet until something plays it; AddMusic is the one caller that turns play on
// awake back on.
AudioSource& AddSource(GameObject& parent, std::string name, std::shared_ptr<AudioMixerGroup> output) {
    AudioSource& source = AddChild(parent, std::move(name)).AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetOutputAudioMixerGroup(std::move(output));
    return source;
}

// Every field of the holders, by the path the groups file names it with.
std::vector<std::pair<std::string, Group*>> GroupSlots(Sound& sound) {
    ToySounds& toy = sound.toy;
    EggSounds& egg = sound.eggSounds;
    UISounds& ui = sound.uISounds;
    std::vector<std::pair<std::string, Group*>> slots = {
        {"toy.pickUp", &toy.pickUp}, {"toy.release", &toy.release}, {"toy.snap", &toy.snap},
        {"toy.unSnap", &toy.unSnap}, {"toy.place", &toy.place}, {"toy.shake", &toy.shake},
        {"toy.stickerPhase", &toy.stickerPhase}, {"toy.stickerUp", &toy.stickerUp},
        {"toy.stickerDown", &toy.stickerDown},
        {"eggSounds.flipEgg", &egg.flipEgg}, {"eggSounds.gripEgg", &egg.gripEgg},
        {"eggSounds.unGripEgg", &egg.unGripEgg}, {"eggSounds.punchEgg", &egg.punchEgg},
        {"eggSounds.foilSingle", &egg.foilSingle}, {"eggSounds.hooverYummy", &egg.hooverYummy},
        {"eggSounds.capsulePop", &egg.capsulePop}, {"eggSounds.standartCapsuleHold", &egg.standartCapsuleHold},
        {"eggSounds.grabPart", &egg.grabPart}, {"eggSounds.linkPart", &egg.linkPart},
        {"uISounds.travelScreen", &ui.travelScreen}, {"uISounds.dropLetters", &ui.dropLetters},
        {"uISounds.placeOnShelf", &ui.placeOnShelf}, {"uISounds.eggChosen", &ui.eggChosen},
        {"uISounds.nextPhase", &ui.nextPhase}, {"uISounds.linkPhaseStart", &ui.linkPhaseStart},
        {"uISounds.foilPhaseComplete", &ui.foilPhaseComplete},
        {"uISounds.crashPhaseComplete", &ui.crashPhaseComplete}, {"uISounds.finishScreen", &ui.finishScreen},
        {"uISounds.nextEgg", &ui.nextEgg}, {"uISounds.epicScreen", &ui.epicScreen},
    };
    // Element 0 stands for None and stays empty.
    auto& eggParts = sound.breakables.eggPartSounds;
    // Sized before any element's address is taken, since a later resize would leave the slots
    // dangling. AltChocolate must keep the highest value among the named parts, or the indexing
    // below runs past the end.
    eggParts.assign(static_cast<size_t>(EggPartSound::AltChocolate) + 1, nullptr);
    // Fresca, for example, is looked up as "breakables.eggPartSounds.Fresca" and stored at the
    // index of its enum value.
    for (auto [value, name] : kEggPartNames)
        slots.emplace_back(std::string("breakables.eggPartSounds.") + name, &eggParts[static_cast<size_t>(value)]);
    // The slots point into the Sound passed in, so they are good only while it lives and its egg
    // part list keeps its size.
    return slots;
}

// Blocks until the load has finished; the result may be null, which ReadGroup checks.
std::shared_ptr<engine::AudioClip> LoadClip(const std::string& name) {
    return engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<engine::AudioClip>(name).WaitForCompletion();
}

// Null, with an error naming the group, when its entry is missing or malformed; clips that
// don't load are left out (the loader has named them).
Group ReadGroup(const Json& groups, const std::string& name, std::shared_ptr<AudioMixerGroup> output) {
    auto entry = groups.find(name);
    if (entry == groups.end()) {
        engine::Log::Error(engine::Format("Sound groups: no group \"{0}\"; it plays nothing", name));
        return nullptr;
    }
    auto group = std::make_shared<SoundData>();
    group->name = name;
    group->output = std::move(output);
    std::vector<std::string> clipNames;
    try {
        // Checked before the members are read, so an entry that is, say, a plain string is
        // reported as an error and not searched for fields.
        RequireJsonObject(*entry);
        ReadJsonMember(*entry, "clips", clipNames);
        ReadJsonMember(*entry, "volume", group->volume);
        ReadJsonMember(*entry, "pitch", group->pitch);
    } catch (const JsonFieldError& e) {
        // An empty path means the fault lies with the entry as a whole, so the message says "the
        // entry" where a field's path would stand.
        engine::Log::Error(engine::Format("Sound groups: \"{0}\": {1}: {2}; it plays nothing", name,
                                          e.path().empty() ? std::string("the entry") : e.path(), e.reason()));
        return nullptr;
    }
    // Clips load only once all the fields have been read, so a malformed group loads none. The
    // file's order is kept but gaps close up: if the second of three fails, the third moves to
    // index 1. If none loads, the group is still returned, with an empty list.
    for (const std::string& clipName : clipNames)
        if (auto clip = LoadClip(clipName)) group->clips.push_back(std::move(clip));
    return group;
}

// The loaded table itself, not a copy: a phase asks for its groups every level.
std::shared_ptr<const Json> LoadGroups() {
    // Stands in when the asset is absent or not an object. Each lookup in it misses, so each group
    // asked for logs its own error and callers never handle a null table.
    static const auto none = std::make_shared<const Json>(Json::object());
    std::shared_ptr<const Json> groups =
        engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<Json>(kGroupsAsset).WaitForCompletion();
    return groups && groups->is_object() ? groups : none;
}

void AddPool(GameObject& soundObject, const std::shared_ptr<AudioMixerGroup>& game) {
    GameObject& poolObject = AddChild(soundObject, "SourcePool");
    poolObject.AddComponent<AudioContainer>();
    SourcePool& pool = poolObject.AddComponent<SourcePool>();
    // Names run from "PoolSource 0" to "PoolSource 7", all on the game mixer group.
    for (int i = 0; i < SoundContent::kPoolSize; ++i)
        pool.sources.emplace_back(AddSource(poolObject, engine::Format("PoolSource {0}", i), game));
}

AudioSourcePlayback& AddPlayback(GameObject& soundObject, const std::shared_ptr<AudioMixerGroup>& game) {
    GameObject& object = AddChild(soundObject, "PlaybackSources");
    object.AddComponent<AudioContainer>();
    AudioSourcePlayback& playback = object.AddComponent<AudioSourcePlayback>();
    // Unlike the two sources below, this one keeps a new source's volume.
    playback.foilSource = AddSource(object, "FoilSource", game);
    playback.holdSource = AddSource(object, "HoldSource", game);
    playback.amboSource = AddSource(object, "AmboSource", game);
    // Silent until a phase fades them in.
    playback.holdSource->SetVolume(0);
    playback.amboSource->SetVolume(0);
    playback.amboSource->SetLoop(true);
    // Ambience eases in and out rather than ramping.
    playback.fadeRamp = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return playback;
}

void AddMusic(GameObject& soundObject, const Json& groups, const std::shared_ptr<AudioMixerGroup>& music) {
    Group loop = ReadGroup(groups, kMusicGroup, music);
    // Without a first clip no music source is made at all; the check also guards the call to
    // front() below, which needs a non-empty list.
    if (!loop || !loop->HasClip(0)) return;
    AudioSource& source = AddSource(soundObject, "Music", music);
    source.SetClip(loop->clips.front());
    source.SetVolume(loop->volume);
    source.SetLoop(true);
    // Reverses what AddSource set. The construction scope in BuildSound is still open here, so
    // clip, volume and loop are in place before set-up starts the music.
    source.SetPlayOnAwake(true);
}

} // namespace

// Returns either the Sound already present, untouched, or a newly built one. The pool, choice,
// playback and music sources all hang beneath the one root object.
Sound& SoundContent::BuildSound() {
    // The one kept from before a scene reload goes on alone: a second would play the music twice.
    if (Sound* kept = engine::FindObjectOfType<Sound>()) return *kept;
    // Set-up collects the sources beneath, so they must all be there before it runs.
    engine::ConstructionScope scope;
    Mixer mix;
    // The same two parameter names go into the settings below, which is how the volumes are
    // reached later; both places must agree.
    mix.mixer->ExposeVolume(kGameSoundParameter, *mix.game);
    mix.mixer->ExposeVolume(kMusicParameter, *mix.music);

    GameObject& object = GameObject::Create("Sound");
    object.AddComponent<AudioContainer>();
    Sound& sound = object.AddComponent<Sound>();
    sound.settings = {mix.mixer, kGameSoundParameter, kMusicParameter};

    const std::shared_ptr<const Json> groups = LoadGroups();
    // Writes through each pointer into the Sound's own fields; a group that could not be read
    // leaves null there, so users of a field must allow for that.
    for (auto& [name, slot] : GroupSlots(sound)) *slot = ReadGroup(*groups, name, mix.game);

    AddPool(object, mix.game);
    sound.choicePhase = AddSource(object, "ChoicePhaseSource", mix.game);
    sound.playbackSources = AddPlayback(object, mix.game);
    AddMusic(object, *groups, mix.music);
    return sound;
}

// Nothing is cached here: each call builds a new SoundData from the loaded table, so callers
// should keep the result. With no Sound in the scene, or one without a mixer, the group is still
// read but has a null output.
std::shared_ptr<SoundData> SoundContent::GameGroup(const std::string& name) {
    Sound* sound = engine::FindObjectOfType<Sound>();
    std::shared_ptr<AudioMixerGroup> game =
        sound && sound->settings.mix ? sound->settings.mix->FindGroup(kGameMixerGroup) : nullptr;
    return ReadGroup(*LoadGroups(), name, std::move(game));
}

/*
 * Binds the player's progress to its preference keys and defines the JSON form of each stored
 * record. A component becomes the registered instance either through Instance() or through its own
 * OnCreate, and both ways lead to Register, which runs Setup; until then the values are bound to
 * no key. Setup reads each key through a PlayerPrefsData wrapper, which calls the ReadJson
 * functions below when it is made and the to_json functions when it saves. The JSON names and
 * preference keys are the save format, so renaming one cuts players off from what they stored
 * under it.
 */
#include "game/core/PlayerData.h"

#include <utility>

#include "engine/core/Scene.h"
#include "game/core/Singleton.h"

namespace {

using Json = nlohmann::ordered_json;

// Pairs each stored name with the member it belongs to. WriteFlags and ReadFlags both walk this
// table, so one row covers saving and loading, and a flag without a row is neither saved nor
// restored.
constexpr std::pair<const char*, bool PlayerData::Settings::*> kSettings[] = {
    {"isSoundEnable", &PlayerData::Settings::isSoundEnable},
    {"isMusicEnable", &PlayerData::Settings::isMusicEnable},
    {"isVibrationEnable", &PlayerData::Settings::isVibrationEnable},
};

// The row order is also the order of the members in the stored text, because ordered_json keeps
// insertion order.
constexpr std::pair<const char*, bool PlayerData::Tutorial::*> kTutorialFlags[] = {
    {"chooseEggShowed", &PlayerData::Tutorial::chooseEggShowed},
    {"foilEggShowed", &PlayerData::Tutorial::foilEggShowed},
    {"crashEggShowed", &PlayerData::Tutorial::crashEggShowed},
    {"openCapsuleShowed", &PlayerData::Tutorial::openCapsuleShowed},
    {"linkModelShowed", &PlayerData::Tutorial::linkModelShowed},
    {"stickModelShowed", &PlayerData::Tutorial::stickModelShowed},
    {"dragonFoilShowed", &PlayerData::Tutorial::dragonFoilShowed},
    {"pokeballFoilShowed", &PlayerData::Tutorial::pokeballFoilShowed},
    {"lozaFoilShowed", &PlayerData::Tutorial::lozaFoilShowed},
    {"frescaFoilShowed", &PlayerData::Tutorial::frescaFoilShowed},
    {"roboFoilShowed", &PlayerData::Tutorial::roboFoilShowed},
    {"lightningCrashShowed", &PlayerData::Tutorial::lightningCrashShowed},
    {"blastersCrashShowed", &PlayerData::Tutorial::blastersCrashShowed},
    {"frogsCrashShowed", &PlayerData::Tutorial::frogsCrashShowed},
    {"tntCrashShowed", &PlayerData::Tutorial::tntCrashShowed},
    {"hooverCrashShowed", &PlayerData::Tutorial::hooverCrashShowed},
    {"locationDragShowed", &PlayerData::Tutorial::locationDragShowed},
    {"physalisHoldShowed", &PlayerData::Tutorial::physalisHoldShowed},
};

template <typename Record, size_t N>
void WriteFlags(Json& json, const Record& record, const std::pair<const char*, bool Record::*> (&flags)[N]) {
    json = Json::object();
    for (const auto& [name, flag] : flags) json[name] = record.*flag;
}

// Fills the record in place. PlayerPrefsData hands over its default value here, so the record
// already holds usable flags before the first one is read.
template <typename Record, size_t N>
void ReadFlags(const Json& json, Record& record, const std::pair<const char*, bool Record::*> (&flags)[N]) {
    RequireJsonObject(json);
    for (const auto& [name, flag] : flags) ReadJsonMember(json, name, record.*flag);
}

} // namespace

PlayerData* PlayerData::Instance() { return FindOrCreateInstance(instance, &Register); }

// Covers a component that wakes before anyone has called Instance(). When another is already
// registered, this one is left without Setup, so its values stay unbound.
void PlayerData::OnCreate() {
    if (!instance) Register(*this);
}

void PlayerData::Register(PlayerData& component) {
    instance = &component;
    component.Setup();
}

// Assigning a wrapper replaces the whole object, OnChange included, so listeners must be attached
// after this has run.
void PlayerData::Setup() {
    // The last two arguments are bounds: a stored 0 is read as 1, and 2000000 as 1000000. The
    // corrected number stays in memory until the next save writes it.
    level = PlayerPrefsData<int>("level", 1, 1, kMaxLevel);
    savedActiveSetRoom = PlayerPrefsData<int>("activeSetRoom", 0, 0, kMaxLevel);
    shelfKeepers = PlayerPrefsData<std::vector<SavedShelfKeeper>>("shelfKeepers", {});
    globalLevel = PlayerPrefsData<int>("levelPhase", 1, 1, kMaxLevel);
    tutorials = PlayerPrefsData<Tutorial>("tutorials", Tutorial());
    items = PlayerPrefsData<std::vector<NewItem>>("items", {});
    savedStickers = PlayerPrefsData<std::vector<SavedSticker>>("savedStickers", {});
    settings = PlayerPrefsData<Settings>("settings", Settings());
    engine::DontDestroyOnLoad(gameObject());
}

// SaveAll and ClearAll reach the values only through this list, so a new value must be added here
// as well as in Setup. The pointers lead into this component and must not outlive it.
std::vector<IPlayerPrefsData*> PlayerData::Values() {
    return {&shelfKeepers, &level, &globalLevel, &items, &tutorials, &savedStickers, &settings, &savedActiveSetRoom};
}

// Each Save also calls that value's OnChange, so listeners run here even when nothing has changed.
void PlayerData::SaveAll() {
    for (IPlayerPrefsData* value : Values()) value->Save();
}

// Leaves an empty text under each key, which the next Setup reads as that value's default.
// OnChange is not called.
void PlayerData::ClearAll() {
    for (IPlayerPrefsData* value : Values()) value->Dispose();
}

void to_json(Json& json, const PlayerData::NewItem& item) {
    json = {{"name", item.name},
            {"isNew", item.isNew},
            {"setType", item.setType},
            {"locationSpot", item.locationSpot},
            {"shelfId", item.shelfId}};
}

// The doubled braces matter: they make an object with one member, while a single pair would become
// an array of two strings.
void to_json(Json& json, const PlayerData::SavedShelfKeeper& keeper) { json = {{"name", keeper.name}}; }

void to_json(Json& json, const PlayerData::SavedSticker& sticker) {
    json = {{"modelName", sticker.modelName},
            {"stickerName", sticker.stickerName},
            {"shelfId", sticker.shelfId},
            {"localPosition", sticker.localPosition},
            {"localRotation", sticker.localRotation},
            {"stickerAngleOffset", sticker.stickerAngleOffset},
            {"localScale", sticker.localScale},
            {"mainLocalScale", sticker.mainLocalScale},
            {"stickerMeshIndex", sticker.stickerMeshIndex},
            {"flipBookScale", sticker.flipBookScale},
            {"flipBookSpeed", sticker.flipBookSpeed},
            {"flipBookTextureScale", sticker.flipBookTextureScale},
            {"sdfTextureName", sticker.sdfTextureName}};
}

void to_json(Json& json, const PlayerData::Settings& settings) { WriteFlags(json, settings, kSettings); }

void to_json(Json& json, const PlayerData::Tutorial& tutorial) { WriteFlags(json, tutorial, kTutorialFlags); }

void ReadJson(const Json& json, PlayerData::NewItem& item) {
    RequireJsonObject(json);
    ReadJsonMember(json, "name", item.name);
    ReadJsonMember(json, "isNew", item.isNew);
    ReadJsonMember(json, "setType", item.setType);
    ReadJsonMember(json, "locationSpot", item.locationSpot);
    ReadJsonMember(json, "shelfId", item.shelfId);
}

void ReadJson(const Json& json, PlayerData::SavedShelfKeeper& keeper) {
    RequireJsonObject(json);
    ReadJsonMember(json, "name", keeper.name);
}

// Nothing ties this list to the one in to_json, unlike the flag tables, so a new field must be
// added to both with the same name, or it is stored but not restored.
void ReadJson(const Json& json, PlayerData::SavedSticker& sticker) {
    RequireJsonObject(json);
    ReadJsonMember(json, "modelName", sticker.modelName);
    ReadJsonMember(json, "stickerName", sticker.stickerName);
    ReadJsonMember(json, "shelfId", sticker.shelfId);
    ReadJsonMember(json, "localPosition", sticker.localPosition);
    ReadJsonMember(json, "localRotation", sticker.localRotation);
    ReadJsonMember(json, "stickerAngleOffset", sticker.stickerAngleOffset);
    ReadJsonMember(json, "localScale", sticker.localScale);
    ReadJsonMember(json, "mainLocalScale", sticker.mainLocalScale);
    ReadJsonMember(json, "stickerMeshIndex", sticker.stickerMeshIndex);
    ReadJsonMember(json, "flipBookScale", sticker.flipBookScale);
    ReadJsonMember(json, "flipBookSpeed", sticker.flipBookSpeed);
    ReadJsonMember(json, "flipBookTextureScale", sticker.flipBookTextureScale);
    ReadJsonMember(json, "sdfTextureName", sticker.sdfTextureName);
}

void ReadJson(const Json& json, PlayerData::Settings& settings) { ReadFlags(json, settings, kSettings); }

void ReadJson(const Json& json, PlayerData::Tutorial& tutorial) { ReadFlags(json, tutorial, kTutorialFlags); }

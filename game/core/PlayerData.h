#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/ModelSetType.h"
#include "game/core/PlayerPrefsData.h"

// The player's saved progress: eight values, each under its own preference key. Set up once
// per process and kept across scene loads, so the keys are read only then.
class PlayerData : public engine::Behaviour {
public:
    struct NewItem {
        NewItem() = default;
        NewItem(std::string name, bool isNew, ModelSetType setType, int shelfId)
            : name(std::move(name)), isNew(isNew), setType(setType), shelfId(shelfId) {}

        std::string name;
        bool isNew = false;
        ModelSetType setType = Monsters;
        int locationSpot = 0;
        int shelfId = 0;
    };

    struct SavedShelfKeeper {
        SavedShelfKeeper() = default;
        explicit SavedShelfKeeper(std::string name) : name(std::move(name)) {}

        std::string name;
    };

    struct SavedSticker {
        std::string modelName;
        std::string stickerName;
        int shelfId = 0;
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
        engine::Vector3 stickerAngleOffset;
        engine::Vector3 localScale;
        engine::Vector3 mainLocalScale;
        int stickerMeshIndex = 0;
        engine::Vector2 flipBookScale;
        float flipBookSpeed = 0;
        float flipBookTextureScale = 0;
        std::string sdfTextureName;
    };

    struct Settings {
        bool isSoundEnable = true;
        bool isMusicEnable = true;
        bool isVibrationEnable = false;
    };

    struct Tutorial {
        bool chooseEggShowed = false;
        bool foilEggShowed = false;
        bool crashEggShowed = false;
        bool openCapsuleShowed = false;
        bool linkModelShowed = false;
        bool stickModelShowed = false;
        bool dragonFoilShowed = false;
        bool pokeballFoilShowed = false;
        bool lozaFoilShowed = false;
        bool frescaFoilShowed = false;
        bool roboFoilShowed = false;
        bool lightningCrashShowed = false;
        bool blastersCrashShowed = false;
        bool frogsCrashShowed = false;
        bool tntCrashShowed = false;
        bool hooverCrashShowed = false;
        bool locationDragShowed = false;
        bool physalisHoldShowed = false;
    };

    // The highest level counter read from disk. No player finishes a million levels (each takes
    // minutes), so a counter above it comes from a damaged or edited file; and below it every
    // +1 of a run stays far from overflow and the float wrap over the level list stays exact.
    static constexpr int kMaxLevel = 1'000'000;

    // The registered instance, found in the scene or created on demand.
    static PlayerData* Instance();

    void SaveAll();
    void ClearAll();

    PlayerPrefsData<std::vector<SavedShelfKeeper>> shelfKeepers;
    PlayerPrefsData<int> level;
    // Stored under "levelPhase".
    PlayerPrefsData<int> globalLevel;
    PlayerPrefsData<std::vector<NewItem>> items;
    PlayerPrefsData<Tutorial> tutorials;
    PlayerPrefsData<std::vector<SavedSticker>> savedStickers;
    PlayerPrefsData<Settings> settings;
    PlayerPrefsData<int> savedActiveSetRoom;

protected:
    void OnCreate() override;

private:
    static void Register(PlayerData& component);
    void Setup();
    std::vector<IPlayerPrefsData*> Values();

    static inline engine::Ref<PlayerData> instance;
};

// Stored forms: JSON objects of the fields in declaration order.
void to_json(nlohmann::ordered_json& json, const PlayerData::NewItem& item);
void to_json(nlohmann::ordered_json& json, const PlayerData::SavedShelfKeeper& keeper);
void to_json(nlohmann::ordered_json& json, const PlayerData::SavedSticker& sticker);
void to_json(nlohmann::ordered_json& json, const PlayerData::Settings& settings);
void to_json(nlohmann::ordered_json& json, const PlayerData::Tutorial& tutorial);
void ReadJson(const nlohmann::ordered_json& json, PlayerData::NewItem& item);
void ReadJson(const nlohmann::ordered_json& json, PlayerData::SavedShelfKeeper& keeper);
void ReadJson(const nlohmann::ordered_json& json, PlayerData::SavedSticker& sticker);
void ReadJson(const nlohmann::ordered_json& json, PlayerData::Settings& settings);
void ReadJson(const nlohmann::ordered_json& json, PlayerData::Tutorial& tutorial);

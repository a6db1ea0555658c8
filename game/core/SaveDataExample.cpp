/*
 * Round-trips a handful of values through a file and logs them. OnStart runs the two steps in
 * order, and an exception in the first skips the second.
 */
#include "game/core/SaveDataExample.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

using engine::Format;
using engine::Log;

void SaveDataExample::OnStart() {
    // Not part of the game's flow: a full disk or a broken file is reported, never fatal.
    try {
        SaveAndLoad();
        LogValues();
    } catch (const std::exception& e) {
        Log::Error(Format("[SaveDataExample] {0}", e.what()));
    }
}

void SaveDataExample::SaveAndLoad() {
    SaveData store(fileName);
    // A literal is stored as std::string, which is why LogValues can ask for that type.
    store["Name"] = "Mia";
    store["Buddy"] = "Theo";
    store["Key"] = true;
    store["HealthPotions"] = 10;
    store["Position"] = engine::Vector3(20, 3, -5);
    store["Rotation"] = engine::Quaternion(0.1f, 0.1f, 0.1f, 1);
    store.Save();
    // Must name the same path Save() composes. Assigned last, so a failed save or load leaves
    // saveData_ untouched.
    saveData_ = SaveData::Load(SaveData::StreamingAssetsPath() / (fileName + SaveData::extension));
}

void SaveDataExample::LogValues() const {
    // Needs a completed SaveAndLoad, as dereferencing an empty optional is undefined.
    const SaveData& store = *saveData_;
    Log::Info("Name : " + store.GetValue<std::string>("Name"));
    int potions = 0;
    // T is deduced as int from potions, matching the stored 10; a different stored type would give
    // false and 0.
    bool hasPotions = store.TryGetValue("HealthPotions", potions);
    Log::Info(Format("Has health potions : {0}", hasPotions));
    Log::Info(Format("Health potion count : {0}", potions));
    Log::Info(Format("Has buddy : {0}", store.HasKey("Buddy")));
    Log::Info("Buddy's name : " + store.GetValue<std::string>("Buddy"));
    Log::Info(Format("Current position : {0}", store.GetValue<engine::Vector3>("Position")));
    Log::Info(Format("Has key : {0}", store.GetValue<bool>("Key")));
    Log::Info(Format("Rotation : {0}", store.GetValue<engine::Quaternion>("Rotation")));
}

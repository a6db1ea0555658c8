#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/core/SaveData.h"

// A demonstration of SaveData: when the scene starts it stores a few values, saves them, reads
// the file back and logs what it read.
class SaveDataExample : public engine::Behaviour {
public:
    std::string fileName = SaveData::kDefaultFileName;

    // The store read back from the file, once the scene has started.
    const std::optional<SaveData>& saveData() const { return saveData_; }

protected:
    void OnStart() override;

private:
    void SaveAndLoad();
    void LogValues() const;

    std::optional<SaveData> saveData_;
};

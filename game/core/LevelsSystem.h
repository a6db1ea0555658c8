#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/core/LevelData.h"
#include "game/core/Singleton.h"

// Picks the level definition of the saved level; the definitions repeat in a cycle.
class LevelsSystem : public Singleton<LevelsSystem> {
public:
    const std::vector<std::shared_ptr<LevelData>>& Levels();
    // Null, with an error logged, when there is no definition at all.
    std::shared_ptr<LevelData> CurrentLevelData();
    std::vector<std::shared_ptr<LevelData>> FutureLevels(int countOfFutureLevel, bool withCurrent);

protected:
    void Setup() override;

private:
    void TakeLevelsFromDatabase();
    std::shared_ptr<LevelData> LevelAt(long long unwrappedIndex);

    // Missing until the database has handed its list over.
    std::optional<std::vector<std::shared_ptr<LevelData>>> levels;
};

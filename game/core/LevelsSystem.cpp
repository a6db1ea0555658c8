/*
 * Maps the saved level number, which counts from 1, to a level definition and repeats the
 * definitions in a cycle. Current and future lookups both go through LevelAt, which wraps a
 * zero-based index into the list. The list is copied from the database at setup, or at the first
 * read that finds it missing.
 */
#include "game/core/LevelsSystem.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "game/core/Database.h"
#include "game/core/PlayerData.h"

namespace {

// `value` wrapped into 0 .. count - 1 the way a float repeat does it, so a level of 0 plays
// the last definition. Float rounding on huge values may land on count itself.
int WrapIndex(long long value, int count) {
    // With ten definitions, level 13 has index 12 and becomes 2, while level 0 has index -1 and
    // becomes 9.
    int index = static_cast<int>(engine::Mathf::Repeat(static_cast<float>(value), static_cast<float>(count)));
    return std::clamp(index, 0, count - 1);
}

} // namespace

void LevelsSystem::Setup() { TakeLevelsFromDatabase(); }

void LevelsSystem::TakeLevelsFromDatabase() {
    const auto& collection = Database::Instance()->DatabaseCollection();
    if (!collection || !collection->levelDatabase) {
        engine::Log::Error("LevelsSystem: the database has no level database");
        // `levels` stays unset here, so the next Levels() call tries the database again.
        return;
    }
    levels = collection->levelDatabase->Datas();
}

const std::vector<std::shared_ptr<LevelData>>& LevelsSystem::Levels() {
    static const std::vector<std::shared_ptr<LevelData>> none;
    if (!levels) TakeLevelsFromDatabase();
    return levels ? *levels : none;
}

std::shared_ptr<LevelData> LevelsSystem::CurrentLevelData() {
    return LevelAt(static_cast<long long>(PlayerData::Instance()->level.Value()) - 1);
}

std::vector<std::shared_ptr<LevelData>> LevelsSystem::FutureLevels(int countOfFutureLevel, bool withCurrent) {
    // At saved level 5 the first index is 4 with the current level and 5 without it.
    long long first = static_cast<long long>(PlayerData::Instance()->level.Value()) - (withCurrent ? 1 : 0);
    std::vector<std::shared_ptr<LevelData>> future;
    for (int i = 0; i < countOfFutureLevel; ++i) future.push_back(LevelAt(first + i));
    return future;
}

std::shared_ptr<LevelData> LevelsSystem::LevelAt(long long unwrappedIndex) {
    const auto& all = Levels();
    if (all.empty()) {
        engine::Log::Error("LevelsSystem: there is no level definition to play");
        return nullptr;
    }
    return all[WrapIndex(unwrappedIndex, static_cast<int>(all.size()))];
}

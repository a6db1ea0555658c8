/*
 * Stores the level definitions and hands them out by reference through the generic database
 * interface.
 */
#pragma once

#include "game/core/GenericDatabase.h"
#include "game/core/LevelData.h"

class LevelsDatabase : public GenericDatabase<LevelData> {
public:
    const std::vector<std::shared_ptr<LevelData>>& Datas() const override { return datas; }

    std::vector<std::shared_ptr<LevelData>> datas;
};

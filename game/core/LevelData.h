#pragma once

#include <memory>
#include <vector>

#include "game/core/IDatabaseStorable.h"
#include "game/core/LevelPhase.h"

// A level definition: its phases in play order.
class LevelData : public IDatabaseStorable {
public:
    const std::vector<std::shared_ptr<LevelPhase>>& LevelPhases() const { return levelPhases; }

    std::vector<std::shared_ptr<LevelPhase>> levelPhases;
};

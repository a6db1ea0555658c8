#pragma once

#include <memory>

#include "engine/core/ObjectTemplate.h"
#include "game/core/ModelSetType.h"

// One room row of the location phase: the room template of a set type.
struct LocationItem {
    ModelSetType setType = Monsters;
    std::shared_ptr<engine::ObjectTemplate> locationPrefab;
};

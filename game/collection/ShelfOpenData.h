#pragma once

#include "game/core/ModelSetType.h"

// One shelf to open on the keepers: a set type under a shelf id.
struct ShelfOpenData {
    ShelfOpenData(ModelSetType setType, int shelfId) : setType(setType), shelfId(shelfId) {}

    ModelSetType setType;
    int shelfId;
};

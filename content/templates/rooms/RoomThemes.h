#pragma once

#include <vector>

#include "content/templates/rooms/RoomTheme.h"

// The room of every set type the levels use: the six shipped sets and the beach, the location
// step's default.
class RoomThemes {
public:
    static const std::vector<RoomTheme>& All();
};

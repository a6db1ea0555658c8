#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/templates/rooms/RoomPlan.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// The look of one set's room: the set type it serves (its name), the shell's colours, where its
// places are (points on the floor, in the room's space, listed in the order they are numbered)
// and the furniture and props it is dressed with, planned without touching the scene (on the
// thread beside the frames too).
struct RoomTheme {
    std::string setType;
    engine::Color floor;
    engine::Color backWall;
    engine::Color sideWall;
    engine::Color trim;
    engine::Color marker;
    std::vector<engine::Vector3> places;
    std::function<void(RoomPlan&)> furnish;
};

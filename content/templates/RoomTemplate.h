#pragma once

#include "engine/core/GameObject.h"

// The keeper's room behind the shelves: a pastel corner with a window, a rug, a plant and a
// lamp. Its floor at y = 0, its back wall at z = 3, open to the viewer.
class RoomTemplate {
public:
    static engine::GameObject& Build();
};

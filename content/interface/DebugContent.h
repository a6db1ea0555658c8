#pragma once

#include "engine/core/Transform.h"
#include "game/interface/DebugScreen.h"

// The small debug buttons in the bottom left corner (open the panel, restart, skip the phase)
// and the debug panel they open.
class DebugContent {
public:
    static DebugScreen& Build(engine::Transform& canvas);
};

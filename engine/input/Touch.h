#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger as polled this frame. Positions are screen pixels from the bottom-left.
struct Touch {
    int fingerId = -1;
    Vector2 position;
    Vector2 deltaPosition;  // moved since the previous frame
    TouchPhase phase = TouchPhase::Ended;
};

} // namespace engine

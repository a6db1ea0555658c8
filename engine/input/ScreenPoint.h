#pragma once

#include "engine/core/Screen.h"
#include "engine/math/Vector2.h"

namespace engine {

// Devices and people measure from the top-left; the game's data from the bottom-left.
inline Vector2 ScreenPointFromTopLeft(float x, float yFromTop) {
    return {x, static_cast<float>(Screen::height()) - yFromTop};
}

} // namespace engine

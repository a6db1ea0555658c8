#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class RawInputType { PointerDown, PointerMove, PointerUp, PointerLeave, KeyDown, KeyUp };

// Input as a device or script reports it, before the input system turns it into pointer
// events and polled state. Positions are screen pixels from the bottom-left.
struct RawInputEvent {
    RawInputType type = RawInputType::PointerMove;
    int pointerId = -1;
    Vector2 position;
    KeyCode key = KeyCode::None;

    bool isPointer() const { return type != RawInputType::KeyDown && type != RawInputType::KeyUp; }
};

} // namespace engine

#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

// The polled input of the current scene's InputSystem, read once a frame or more. Button 0 is
// the primary pointer: the mouse, or the first finger down. With no scene or no input system
// nothing is pressed and the pointer rests at the origin.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels from the bottom-left; z is 0.
    static Vector3 mousePosition();
    // Fingers on the screen this frame, those lifting this frame included; the mouse is not one.
    static int touchCount();
    // index in [0, touchCount()); out of range logs an error and gives an ended touch.
    static Touch GetTouch(int index);
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

} // namespace engine

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

// The record of one pointer, kept by the input system and updated in place as its events
// arrive, so a listener may hold on to it while the pointer is down (a finger's record is
// reused by the next finger that gets its id). Positions are screen pixels with the origin at
// the bottom-left, +Y up.
struct PointerEventData {
    static constexpr int kMouseId = -1;
    // Fingers beyond this many at once are ignored.
    static constexpr int kMaxFingers = 10;

    int pointerId = kMouseId;  // the mouse, or a finger 0, 1, ... stable while it is down
    Vector2 position;
    Vector2 delta;             // since this pointer's previous event; zero on Enter, Down, Up, Exit
    Vector2 pressPosition;
    float pressTime = 0;       // Time::unscaledTime of the press
    int clickCount = 0;        // presses in a row, each soon after and near the one before
    bool pressed = false;
    bool dragging = false;
    // Set at each press; a router clears it when the press should not end in a Click.
    bool eligibleForClick = false;

    // Kept for the UI router: the element that took the press, the one that receives the
    // drags and the one under the pointer.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
};

} // namespace engine

#pragma once

#include <string_view>

namespace engine {

// What happened to a pointer, in the order one gesture produces them:
//   Enter (a finger touches, or the mouse first shows over the window), Move (any change of
//   position, hovering or pressed), Down, BeginDrag (the press moved past the drag threshold)
//   then Drag on each move, Up, Click (when the record is still eligible for a click), EndDrag
//   (when it was dragging), Exit (a finger lifts, or the mouse leaves the window).
// Routers turn these into element callbacks: which element is entered, pressed or clicked is
// theirs to decide.
enum class PointerEventType { Enter, Exit, Move, Down, Up, Click, BeginDrag, Drag, EndDrag };

std::string_view PointerEventTypeName(PointerEventType type);

} // namespace engine

#pragma once

#include "engine/math/Vector2.h"

// What the overlays' pictures share with the tool that draws them.
namespace TutorialArt {

// Where the hand picture's fingertip is, as fractions of its size from the bottom-left: the
// hand's pivot, so that placing the finger places the touch.
inline constexpr engine::Vector2 kHandTip{0.22f, 0.93f};

} // namespace TutorialArt

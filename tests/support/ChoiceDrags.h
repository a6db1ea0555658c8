#pragma once

#include <string>

#include "tests/support/ScriptLines.h"

namespace engine::testing {

// The choice step played blind on a 540x960 screen: presses over the bowl's floor one after
// another, each carried to the pedestal and let go there, so every egg one of them lands on is
// drawn into the zone (the last stays), then the accept button pressed. From `start` (seconds of
// the script), once the heap has settled; the time of the accept's press.
double ChoiceDrags(std::string& script, double start, int pointer = -1);

// The finish played from the room's Next press at `next`: the tap on the finish screen, the
// shelves' accept, and the collection screen's tap to continue or its claim button. The time
// from which the next level's choice step is up.
double FinishTaps(std::string& script, double next, int pointer = -1);

// From the room's Next press until the finish screen has settled with the toy under its shine;
// from the tap on it until the toy has landed and the shelves' accept is up; from that accept
// until the collection screen's progress has filled.
inline constexpr double kFinishSettled = 1.85, kShelvesUp = 2.4, kProgressUp = 2.3;
// The finish screen's tap, anywhere, and the shelves' accept button.
inline constexpr ScreenPoint kFinishTap{270, 480}, kShelvesAccept{270, 865};

// From the accept's press until the foil step has begun.
inline constexpr double kFoilAfterAccept = 0.05;
// From the level's start until its heap has come to rest, on the first level (the camera snaps)
// and on later ones (it flies in for 1 s).
inline constexpr double kFirstHeapSettled = 2.0;
inline constexpr double kHeapSettled = 2.6;

} // namespace engine::testing

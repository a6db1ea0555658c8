#pragma once

#include <string>

namespace engine::testing {

// An input script that peels the foil step's wrapping on a 540x960 screen, as a player would:
// a slow drag down the front until its wrappers come off, then, once the holder has turned, a
// shorter drag down the back that ends in a flick. From `start` (seconds of the script); a move
// every frame at 60 Hz.
std::string FoilDrags(double start, int pointer = -1);

// From the peel's first touch until the level has gone on to the crash step, with a margin.
inline constexpr double kFoilStepSeconds = 5.0;

} // namespace engine::testing

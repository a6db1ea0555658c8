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

// A level played through: the peel from `start`, the crash step's sweeps for `crashSeconds`, then
// a hold on the capsule. The sweeps hold the mouse down for seconds, so a capsule reached before
// they end opens under them.
std::string PeelBreakAndOpenDrags(double start, double crashSeconds, int pointer = -1);

// The foil step's peel and the crash step's sweeps by turns, from `start` for `seconds`: whichever
// step a level is in, the strokes meant for it come round within a few seconds. Each stroke holds
// the mouse down long enough to open a capsule.
std::string LevelDrags(double start, double seconds, int pointer = -1);

} // namespace engine::testing

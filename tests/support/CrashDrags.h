#pragma once

#include <string>

namespace engine::testing {

// An input script of mouse (or finger) drags that break the crash step's egg, as a methodical
// player would: the hammer swept side to side over the egg, a little past its reach so that it
// dwells at the edges where the egg turns fastest, while it works its way down and back up, in
// strokes of three seconds with a tenth of a second released between them. From `start` for
// `seconds` (seconds of the script, as its lines are written); a move every frame at 60 Hz. The
// path starts `into` seconds along, so that drags split in turns go on where the last one ended.
std::string CrashDrags(double start, double seconds, int pointer = -1, double into = 0);

} // namespace engine::testing

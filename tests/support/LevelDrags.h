#pragma once

#include <string>

namespace engine::testing {

struct PlayScript {
    std::string script;
    // When the last input line is written.
    double end = 0;
};

// The first `levels` levels played one after another on a 540x960 screen as a player would.
// Each level: an egg chosen and accepted, the peel, the crash step's sweeps for `crashSeconds`,
// a hold on the capsule, the level's toy assembled part by part, three stickers put on it and
// Next pressed, the toy carried into the room with Next pressed, then the finish's screens
// tapped through (the script's end, for the last level). `start` places each peel: the time it
// would have from the game's start were the foil step the level's first. Each step's input comes
// late enough for the slowest the step before may take; a capsule reached before the sweeps end
// opens under them.
// Level `level` from its capsule on: the hold at `hold`, the toy assembled, stickered and carried
// into the room, Next pressed; the time of the press.
double ToyDrags(std::string& script, double hold, int level, int pointer = -1);

PlayScript LevelsDrags(double start, int levels, double crashSeconds, int pointer = -1);

} // namespace engine::testing

#pragma once

#include <string>

// Not part of the game: the content's templates lined up before the game's camera and light,
// for looking at them. Views: "eggs" (every set's egg), "toys:<set>" (one set's egg and
// toys), "toys" (every set's toys, a row a set), "assembly:<toy>" (the toy put together but for
// its last part, whose slot pulses), "room" (the keeper's room, shelf and set shelves), "shine" (a toy before the finish
// shine), "crash" and "crash:exploded" (the chocolate egg in its cup, whole or its tiles pushed
// apart, with the capsule and the mallet), "loading" (the loading screen, its bar half full).
class LineupScene {
public:
    // False when the view is unknown.
    static bool Build(const std::string& view);
};

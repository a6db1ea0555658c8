#pragma once

#include <string>

// Not part of the game: the content's templates lined up before the game's camera and light,
// for looking at them. Views: "eggs" (every set's egg), "toys:<set>" (one set's egg and
// toys), "toys" (every set's toys, a row a set), "assembly:<toy>" (the toy put together but for
// its last part, whose slot pulses), "room" (the keeper's room, shelf and set shelves), "room:<set>"
// (a set's room, or the beach's, with the set's first toy on its first place), "link",
// "link:held", "link:complete" (the assembly step, its parts on their pads, one brought to its
// slot, the toy whole under confetti), "location", "location:slide", "location:hover",
// "location:landed" (the room step: the toy on its pedestal, the room sliding in, the toy over
// a glowing place, landed with the poof), "shine" (a toy before the finish
// shine), "crash" and "crash:exploded" (the chocolate egg in its cup, whole or its tiles pushed
// apart, with the capsule and the mallet), "loading" (the loading screen, its bar half full).
class LineupScene {
public:
    // False when the view is unknown.
    static bool Build(const std::string& view);
};

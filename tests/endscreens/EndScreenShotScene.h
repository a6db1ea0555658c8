#pragma once

#include <string>

// One end-of-level screen, brought up the way its caller will, on the game's canvas with its
// services, for a look: "finish", "shelves", "collection_filling", "collection_unlocked",
// "epic", "fake_ad", "keeper", and "epic_taken" (the epic offer taken: run with --offline, the
// no-connection popup shows over it).
class EndScreenShotScene {
public:
    // False when `screen` names none of them.
    static bool Build(const std::string& screen);
};

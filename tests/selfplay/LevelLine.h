#pragma once

#include <set>
#include <string>

namespace selfplay {

// What one played level came to: its number, its set, the variants its steps ran, and how long
// it took in game time.
struct LevelLine {
    int level = 0;
    std::string set = "none";
    std::set<std::string> variants;
    double seconds = 0;

    // "level 1 set Heroes variants StandartCapsulePhase,StandartFoilPhase 41.2 s"
    std::string Text() const;
};

} // namespace selfplay

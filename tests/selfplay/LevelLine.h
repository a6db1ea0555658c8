#pragma once

#include <set>
#include <string>

namespace selfplay {

// What one played level came to: its number, the sets its egg heap offered, the set chosen, the
// variants its steps ran, and how long it took in game time.
struct LevelLine {
    int level = 0;
    std::set<std::string> heap;
    std::string set = "none";
    std::set<std::string> variants;
    double seconds = 0;

    // "level 1 heap Heroes set Heroes variants StandartCapsulePhase,StandartFoilPhase 41.2 s"
    std::string Text() const;
};

} // namespace selfplay

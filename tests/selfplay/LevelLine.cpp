#include "tests/selfplay/LevelLine.h"

#include <cstdio>

namespace selfplay {

std::string LevelLine::Text() const {
    std::string names;
    for (const std::string& variant : variants) names += (names.empty() ? "" : ",") + variant;
    char time[32];
    std::snprintf(time, sizeof time, "%.1f s", seconds);
    return "level " + std::to_string(level) + " set " + set + " variants " + (names.empty() ? "-" : names) + " " + time;
}

} // namespace selfplay

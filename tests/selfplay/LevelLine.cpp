/*
 * Formats a level's record as one line of text.
 */
#include "tests/selfplay/LevelLine.h"

#include <cstdio>

namespace selfplay {

namespace {

// Names come out in the set's sorted order; an empty set becomes "-", so its place in the line is
// never blank.
std::string Joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return text.empty() ? "-" : text;
}

} // namespace

std::string LevelLine::Text() const {
    char time[32];
    std::snprintf(time, sizeof time, "%.1f s", seconds);
    return "level " + std::to_string(level) + " heap " + Joined(heap) + " set " + set + " variants " + Joined(variants) +
           " " + time;
}

} // namespace selfplay

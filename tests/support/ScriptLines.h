#pragma once

#include <cstdio>
#include <string>

namespace engine::testing {

// A place on a 540x960 screen, in script pixels (from the top-left).
struct ScreenPoint {
    double x = 0, y = 0;
};

// How long a scripted tap holds its press.
inline constexpr double kTapSeconds = 0.08;

// One pointer line of an input script: "<time> <verb> <pointer> <x> <y>".
inline void AppendPointerLine(std::string& script, double time, const char* verb, int pointer, double x, double y) {
    char line[96];
    std::snprintf(line, sizeof line, "%.4f %s %d %.1f %.1f\n", time, verb, pointer, x, y);
    script += line;
}

// A press at `at` and its release a tap later; the release's time.
inline double AppendTap(std::string& script, double time, ScreenPoint at, int pointer) {
    AppendPointerLine(script, time, "down", pointer, at.x, at.y);
    AppendPointerLine(script, time + kTapSeconds, "up", pointer, at.x, at.y);
    return time + kTapSeconds;
}

} // namespace engine::testing

#pragma once

#include <cstdio>
#include <string>

namespace engine::testing {

// One pointer line of an input script: "<time> <verb> <pointer> <x> <y>".
inline void AppendPointerLine(std::string& script, double time, const char* verb, int pointer, double x, double y) {
    char line[96];
    std::snprintf(line, sizeof line, "%.4f %s %d %.1f %.1f\n", time, verb, pointer, x, y);
    script += line;
}

} // namespace engine::testing

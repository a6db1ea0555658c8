#pragma once

#include <string>

namespace bench {

// A figure that is not a per-iteration time (a ratio, frames per second): recorded by the
// benchmark under `name` and printed as its BENCH line. The benchmark named `name` itself
// prints no time line.
void RecordCustomLine(const std::string& name, double value, const std::string& unit);
bool IsCustomLine(const std::string& name);
// Medians of what was recorded.
void PrintCustomLines();

} // namespace bench

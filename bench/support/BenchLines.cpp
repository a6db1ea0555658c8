/*
 * Gathers named samples in one map that recording, lookup and printing share.
 */
#include "bench/support/BenchLines.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace bench {
namespace {

struct CustomLine {
    std::vector<double> values;
    std::string unit;
};

std::map<std::string, CustomLine>& Lines() {
    // Built on the first call and kept until the program ends, so benchmarks and reporter see the
    // same samples.
    static std::map<std::string, CustomLine> lines;
    return lines;
}

} // namespace

void RecordCustomLine(const std::string& name, double value, const std::string& unit) {
    auto& line = Lines()[name];
    line.values.push_back(value);
    line.unit = unit;
}

bool IsCustomLine(const std::string& name) { return Lines().count(name) > 0; }

void PrintCustomLines() {
    for (auto& [name, line] : Lines()) {
        // Sorts in place; 4, 1, 3, 2 prints 3, the upper middle value.
        std::sort(line.values.begin(), line.values.end());
        std::printf("BENCH %s %.3f %s\n", name.c_str(), line.values[line.values.size() / 2], line.unit.c_str());
    }
}

} // namespace bench

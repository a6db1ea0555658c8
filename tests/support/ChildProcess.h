#pragma once

#include <string>
#include <vector>

namespace engine::testing {

struct ChildResult {
    int exitCode = -1;      // -1 when it did not exit normally
    int signal = 0;         // the signal that ended it, if any
    std::string output;     // stdout and stderr together
};

// Runs a program with arguments (no shell), waits for it, and returns what it printed.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& extraEnvironment = {});

} // namespace engine::testing

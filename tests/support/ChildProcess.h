#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

struct ChildResult {
    int exitCode = -1;      // -1 when it did not exit normally
    int signal = 0;         // the signal that ended it, if any
    bool timedOut = false;  // it outlived the time it was given and was killed
    std::string output;     // stdout and stderr together
};

// A program started with arguments (no shell), its stdout and stderr collected together. It
// gets this process's environment with `environment` applied: "NAME=value" sets a variable,
// a bare "NAME" removes it. SIGINT and SIGTERM start at their default actions, whatever this
// process ignores. A child still running when its handle goes is killed.
class RunningChild {
public:
    RunningChild(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {});
    ~RunningChild();
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    bool started() const { return pid_ > 0; }
    // Collects output until `seen` holds for it; false when the child ends or time runs out first.
    bool WaitFor(const std::function<bool(const std::string& output)>& seen, std::chrono::milliseconds timeout);
    bool WaitForOutput(std::string_view text, std::chrono::milliseconds timeout);
    const std::string& output() const { return output_; }
    void Signal(int signal);
    // Waits for the end; a child still running after `timeout` is killed and marked timedOut.
    ChildResult Finish(std::chrono::milliseconds timeout = std::chrono::hours(1));

private:
    // Reads what is there within `timeout`; false at end of output.
    bool ReadSome(std::chrono::milliseconds timeout);

    pid_t pid_ = -1;
    int outputFd_ = -1;
    std::string output_;
};

// Runs a program to its end and returns what it printed.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment = {});

} // namespace engine::testing

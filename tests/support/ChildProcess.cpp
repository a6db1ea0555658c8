/*
 * Starts a program with its output on a pipe and follows it against deadlines. The constructor
 * spawns the child, WaitFor and Finish gather output through ReadSome, and whichever of Finish and
 * the destructor comes first reaps the process. Two fields hold the state: pid_ is positive until
 * the child is reaped, and outputFd_ is not negative while the pipe is open. The two end
 * separately, since a child can close its output and go on running.
 */
#include "tests/support/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace engine::testing {
namespace {

using Clock = std::chrono::steady_clock;

// An entry without "=" is its own name, as find gives npos and substr keeps it whole.
std::string_view NameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) variables.emplace_back(*e);
    for (const std::string& change : changes) {
        // The old value goes before the new one is added, so a name changed twice ends up once,
        // with its last value.
        std::erase_if(variables, [&](const std::string& v) { return NameOf(v) == NameOf(change); });
        if (change.find('=') != std::string::npos) variables.push_back(change);
    }
    return variables;
}

// The pointers reach into `texts`, which must stay alive and unchanged until the spawn. The null
// at the end is how posix_spawn finds the length.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Never negative, because poll takes a negative timeout as waiting for ever.
std::chrono::milliseconds Left(Clock::time_point deadline) {
    return std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
}

} // namespace

RunningChild::RunningChild(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
    int pipeFds[2];
    // Leaves pid_ and outputFd_ at -1, so started() is false and the other methods have nothing to
    // act on.
    if (pipe(pipeFds) != 0) return;
    std::vector<std::string> argStorage{program};
    argStorage.insert(argStorage.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envStorage = ChildEnvironment(environment);
    std::vector<char*> argv = Pointers(argStorage);
    std::vector<char*> envp = Pointers(envStorage);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // A shell running tests in the background ignores SIGINT for its children.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // A blocked signal would stay blocked in the new program, so the mask is emptied as well.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // No search through PATH: `program` has to be a path. The error comes back as the result, not
    // in errno.
    int spawned = posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end, the read end would never reach end of file.
    close(pipeFds[1]);
    if (spawned != 0) {
        // A failed spawn leaves the pid unspecified. The message goes into output_, so Finish
        // returns it with exit code -1.
        pid_ = -1;
        close(pipeFds[0]);
        output_ = "could not start " + program + ": " + std::strerror(spawned);
        return;
    }
    outputFd_ = pipeFds[0];
}

RunningChild::~RunningChild() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        // The wait is short, as SIGKILL can't be caught, and it keeps a zombie from staying
        // behind.
        waitpid(pid_, nullptr, 0);
    }
    if (outputFd_ >= 0) close(outputFd_);
}

bool RunningChild::ReadSome(std::chrono::milliseconds timeout) {
    if (outputFd_ < 0) return false;
    pollfd ready{outputFd_, POLLIN, 0};
    // Running out of time still counts as true: the output hasn't ended, and callers check their
    // own deadline.
    if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return true;
    char buffer[4096];
    ssize_t count = read(outputFd_, buffer, sizeof buffer);
    if (count <= 0) {
        close(outputFd_);
        outputFd_ = -1;
        return false;
    }
    output_.append(buffer, static_cast<size_t>(count));
    return true;
}

bool RunningChild::WaitFor(const std::function<bool(const std::string& output)>& seen, std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    // Tested before the clock, so text already gathered is found even with no time left. `seen`
    // gets the whole output, so a text split between two reads still matches.
    while (!seen(output_)) {
        if (Clock::now() >= deadline || !ReadSome(Left(deadline))) return false;
    }
    return true;
}

bool RunningChild::WaitForOutput(std::string_view text, std::chrono::milliseconds timeout) {
    return WaitFor([text](const std::string& output) { return output.find(text) != std::string::npos; }, timeout);
}

void RunningChild::Signal(int signal) {
    // Without the check, a pid_ of -1 would make kill signal every process this one may reach.
    if (pid_ > 0) kill(pid_, signal);
}

ChildResult RunningChild::Finish(std::chrono::milliseconds timeout) {
    ChildResult result;
    auto deadline = Clock::now() + timeout;
    // Reading while waiting keeps the pipe from filling up, which would block the child in its
    // write.
    while (pid_ > 0 && Clock::now() < deadline && ReadSome(Left(deadline))) {}
    if (pid_ > 0) {
        int status = 0;
        // Output may end before the process does; give it what is left of its time.
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() >= deadline) {
                result.timedOut = true;
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            usleep(10000);
        }
        // Reaped: the system may give the number to another process, so later signals and the
        // destructor must not use it.
        pid_ = -1;
        // After a timeout, exitCode stays -1 and signal 0, so the SIGKILL sent above isn't
        // reported as the child's own end.
        if (WIFEXITED(status) && !result.timedOut) result.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status) && !result.timedOut) result.signal = WTERMSIG(status);
    }
    result.output = output_;
    return result;
}

ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment) {
    return RunningChild(program, arguments, environment).Finish();
}

} // namespace engine::testing

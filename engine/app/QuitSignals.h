#pragma once

#include <csignal>

namespace engine {

// SIGINT and SIGTERM ask a run to end after the frame in progress, in a window or headless,
// instead of killing it mid-frame or being taken by SDL's own handlers (which only queue a quit
// event that a headless loop never reads). A second signal acts as usual. Installed while the
// object lives; the handlers in place before come back after it.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that asked to quit, or 0.
    static int received();
    // "SIGINT" or "SIGTERM".
    static const char* Name(int signal);

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

} // namespace engine

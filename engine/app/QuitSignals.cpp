#include "engine/app/QuitSignals.h"

#include <SDL.h>

#include <atomic>

namespace engine {
namespace {

// Set from a handler on any thread: it must not take a lock.
std::atomic<int> receivedSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnQuitSignal(int signal) { receivedSignal.store(signal); }

void Install(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Once only: a second signal kills a run that does not end.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(signal, &action, &previous);
}

} // namespace

QuitSignals::QuitSignals() {
    receivedSignal.store(0);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Install(SIGINT, previousInterrupt_);
    Install(SIGTERM, previousTerminate_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

int QuitSignals::received() { return receivedSignal.load(); }

const char* QuitSignals::Name(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal"; }

} // namespace engine

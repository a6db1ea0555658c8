/*
 * Collects start-up hooks in one process-wide list and runs them in the order they were added.
 */
#include "engine/core/Application.h"

#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct StartupHooks {
    std::vector<std::function<void()>> hooks;
    bool ran = false;
};

StartupHooks& Hooks() {
    // Built on first use, so static initializers in other source files can add hooks whatever
    // order they run in.
    static StartupHooks hooks;
    return hooks;
}

} // namespace

const std::string& Application::version() {
    static const std::string text = TOYEGGS_VERSION;
    return text;
}

void Application::AddStartupHook(std::function<void()> hook) { Hooks().hooks.push_back(std::move(hook)); }

void Application::RunStartupHooks() {
    StartupHooks& state = Hooks();
    if (state.ran) return;
    // Set before the loop, so a hook that calls RunStartupHooks doesn't start the hooks again.
    state.ran = true;
    for (auto& hook : state.hooks) {
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a start-up hook: ") + e.what());
        }
    }
}

} // namespace engine

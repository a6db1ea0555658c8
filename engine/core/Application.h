#pragma once

#include <functional>
#include <string>

namespace engine {

// Process-wide application facts and requests.
class Application {
public:
    // The project version.
    static const std::string& version();
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ResetQuit() { quitRequested_ = false; }

    // Hooks that run once, before the first scene is built.
    static void AddStartupHook(std::function<void()> hook);
    static void RunStartupHooks();

private:
    static inline int targetFrameRate_ = 60;
    static inline bool quitRequested_ = false;
};

} // namespace engine

// Registers a static function to run once at start-up; place it in a .cpp.
#define ENGINE_STARTUP_HOOK(name, function)                                                  \
    namespace {                                                                              \
    [[maybe_unused]] const bool engineStartup_##name = (::engine::Application::AddStartupHook(function), true); \
    }

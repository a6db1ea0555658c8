#include "engine/app/App.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/app/AppServices.h"
#include "engine/app/DebugConsole.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/app/GraphicsDevice.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

long long HeadlessFrameBudget(const CommandLine& commandLine) {
    if (commandLine.frames) return *commandLine.frames;
    if (commandLine.seconds) return static_cast<long long>(std::ceil(*commandLine.seconds / App::kHeadlessFrameSeconds - 1e-9));
    return -1;
}

// Mouse positions come in window points; the game works in drawable pixels.
SDL_Event InDrawablePixels(SDL_Event event, float pixelScale) {
    auto scale = [pixelScale](Sint32& value) { value = static_cast<Sint32>(std::lround(value * pixelScale)); };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        scale(event.motion.x);
        scale(event.motion.y);
        scale(event.motion.xrel);
        scale(event.motion.yrel);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        scale(event.button.x);
        scale(event.button.y);
        break;
    default: break;
    }
    return event;
}

// The console takes what lands on it while shown; typed text goes to the UI; the rest is input.
void RouteWindowEvent(Scene& scene, const Window& window, const SDL_Event& event) {
    SDL_Event scaled = InDrawablePixels(event, window.pixelScale());
    if (DebugConsole::Instance().ProcessEvent(scaled)) return;
    if (event.type == SDL_TEXTINPUT) {
        if (auto* ui = scene.FindSystem<UiSystem>()) ui->HandleTextInput(event.text.text);
        return;
    }
    scene.System<InputSystem>().HandleSdlEvent(scaled);
}

// Real frame times from the wall clock, paced to the target frame rate where vsync does not
// already hold it there.
void RunWindowed(Scene& scene, FrameLoop& loop, Window& window) {
    DebugConsole& console = DebugConsole::Instance();
    console.InitGraphics(window.handle(), SDL_GL_GetCurrentContext());
    int listener = window.AddEventListener([&](const SDL_Event& event) { RouteWindowEvent(scene, window, event); });
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto next = last;
    while (!Application::quitRequested()) {
        window.PollEvents();
        if (Application::quitRequested()) break;
        auto now = Clock::now();
        loop.RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        console.DrawOverlay();
        window.SwapBuffers();
        int rate = Application::targetFrameRate();
        if (rate <= 0) continue;
        auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        next += period;
        auto after = Clock::now();
        if (next > after) std::this_thread::sleep_until(next);
        else if (after - next > period) next = after; // fell behind: do not try to catch up
    }
    window.RemoveEventListener(listener);
    console.ShutdownGraphics();
}

} // namespace

int App::Run(int argc, char** argv, const std::function<void(const CommandLine&)>& configure) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    CommandLine commandLine = CommandLine::Parse(arguments, error);
    if (!error.empty()) {
        std::fprintf(stderr, "toyeggs: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (commandLine.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (configure) configure(commandLine);
    return Run(commandLine);
}

int App::Run(const CommandLine& commandLine) {
    Application::ResetQuit();
    AppServices services(commandLine);
    // Windows and screenshots draw with OpenGL; other headless runs keep the null renderer.
    // Declared before the scene, so the scene lets go of its GPU resources first.
    std::unique_ptr<GraphicsDevice> graphics;
    if (!commandLine.headless || !commandLine.screenshot.empty()) {
        WindowOptions options;
        options.offscreen = commandLine.headless;
        options.vsync = !commandLine.headless;
        std::string error;
        graphics = GraphicsDevice::Open(options, error);
        if (!graphics) {
            Log::Error("Cannot draw the game: " + error);
            return 3;
        }
    }
    RegisterEngineAssetLoaders();
    // Headless runs keep the silent backend, so they stay deterministic.
    AudioSystem::SetDefaultBackend(commandLine.headless ? AudioBackendKind::Null : AudioBackendKind::OpenAL);
    Application::RunStartupHooks();
    Scene scene;
    FrameLoop loop(scene);
    // With a renderer every frame is drawn, a scene without cameras included.
    if (graphics) scene.System<RenderSystem>();
    // Headless runs must not depend on how fast the worker reads files.
    scene.System<AssetSystem>().SetLockstep(commandLine.headless);
    if (!commandLine.inputScript.empty() && !InputScript::Install(scene, commandLine.inputScript)) return 2;
    if (!scene.LoadSceneNow(0)) return 1;
    if (!commandLine.headless) {
        RunWindowed(scene, loop, graphics->window());
        return 0;
    }
    long long budget = HeadlessFrameBudget(commandLine);
    long long frame = 0;
    for (; (budget < 0 || frame < budget) && !Application::quitRequested(); ++frame) loop.RunFrame(kHeadlessFrameSeconds);
    if (commandLine.screenshot.empty()) return 0;
    if (frame == 0) {
        Log::Error("Screenshot " + commandLine.screenshot + ": no frame was drawn");
        return 1;
    }
    return graphics->WriteScreenshot(commandLine.screenshot) ? 0 : 1;
}

} // namespace engine

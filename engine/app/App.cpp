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
#include "engine/app/QuitSignals.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// Whether the run ends after `framesRun` frames, the last of them at `clock` seconds: its limit
// is reached, or the game or a signal asked to quit.
bool RunEnds(const CommandLine& commandLine, long long framesRun, double clock) {
    if (Application::quitRequested() || QuitSignals::received()) return true;
    if (commandLine.frames) return framesRun >= *commandLine.frames;
    if (commandLine.seconds) return clock >= *commandLine.seconds - 1e-9;
    return false;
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

// Whether the frame after `framesRun` is the last one the limit lets run.
bool IsLastFrame(const CommandLine& commandLine, long long framesRun) {
    if (commandLine.frames) return framesRun + 1 >= *commandLine.frames;
    if (commandLine.seconds) return static_cast<double>(framesRun + 1) * App::kHeadlessFrameSeconds >= *commandLine.seconds - 1e-9;
    return false;
}

// Fixed frame times, the clock advancing by the same step. Only the photographed frame is drawn,
// the console on it when the game opened it: the others would cost a software renderer most of
// the run. A run ended early by a quit runs one more frame to draw it. False when a screenshot
// was asked for and not written.
bool RunHeadless(FrameLoop& loop, GraphicsDevice* graphics, const CommandLine& commandLine) {
    DebugConsole& console = DebugConsole::Instance();
    if (graphics) console.InitGraphics(graphics->window().handle(), SDL_GL_GetCurrentContext());
    long long framesRun = 0;
    bool drawn = false;
    auto runFrame = [&](bool draw) {
        if (graphics) graphics->backend().SetWantsFrames(draw);
        loop.RunFrame(App::kHeadlessFrameSeconds);
        if (graphics && draw) console.DrawOverlay();
        drawn = draw;
        ++framesRun;
    };
    while (!RunEnds(commandLine, framesRun, static_cast<double>(framesRun) * App::kHeadlessFrameSeconds))
        runFrame(IsLastFrame(commandLine, framesRun));
    if (graphics && framesRun > 0 && !drawn) runFrame(true);
    bool photographed = commandLine.screenshot.empty();
    if (!photographed && framesRun == 0) Log::Error("Screenshot " + commandLine.screenshot + ": no frame was drawn");
    else if (!photographed) photographed = graphics->WriteScreenshot(commandLine.screenshot);
    if (graphics) console.ShutdownGraphics();
    return photographed;
}

// Real frame times from the wall clock, paced to the target frame rate where vsync does not
// already hold it there. The last frame is photographed before it is swapped away. False when
// a screenshot was asked for and not written.
bool RunWindowed(Scene& scene, FrameLoop& loop, GraphicsDevice& graphics, const CommandLine& commandLine) {
    Window& window = graphics.window();
    DebugConsole& console = DebugConsole::Instance();
    console.InitGraphics(window.handle(), SDL_GL_GetCurrentContext());
    int listener = window.AddEventListener([&](const SDL_Event& event) { RouteWindowEvent(scene, window, event); });
    const auto start = Clock::now();
    auto last = start;
    auto next = start;
    long long framesRun = 0;
    bool ended = RunEnds(commandLine, 0, 0);
    bool photographed = commandLine.screenshot.empty();
    while (!ended) {
        window.PollEvents();
        if (Application::quitRequested()) break; // closed: the frame on screen is gone already
        auto now = Clock::now();
        loop.RunFrame(SecondsBetween(last, now));
        last = now;
        ended = RunEnds(commandLine, ++framesRun, SecondsBetween(start, now));
        if (ended && !photographed) photographed = graphics.WriteScreenshot(commandLine.screenshot);
        console.DrawOverlay();
        window.SwapBuffers();
        int rate = Application::targetFrameRate();
        if (ended || rate <= 0) continue;
        auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        next += period;
        auto after = Clock::now();
        if (next > after) std::this_thread::sleep_until(next);
        else if (after - next > period) next = after; // fell behind: do not try to catch up
    }
    window.RemoveEventListener(listener);
    console.ShutdownGraphics();
    if (!photographed && !ended)
        Log::Error("Screenshot " + commandLine.screenshot + ": the window was closed before the run's last frame");
    return photographed;
}

} // namespace

int App::Run(int argc, char** argv, const std::function<void(const CommandLine&)>& configure) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    CommandLine commandLine = CommandLine::Parse(arguments, error);
    if (!error.empty()) {
        std::fprintf(stderr, "toyeggs: %s\n%stoyeggs --help says what each option does.\n", error.c_str(),
                     CommandLine::Usage().c_str());
        return 2;
    }
    if (commandLine.help) {
        std::fputs(CommandLine::Help().c_str(), stdout);
        return 0;
    }
    if (configure) configure(commandLine);
    return Run(commandLine);
}

int App::Run(const CommandLine& commandLine) {
    if (std::string problem = commandLine.PrepareFiles(); !problem.empty()) {
        std::fprintf(stderr, "toyeggs: %s\n", problem.c_str());
        return 2;
    }
    QuitSignals quitSignals;
    Application::ResetQuit();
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
    AppServices services(commandLine);
    RegisterEngineAssetLoaders();
    // Headless runs keep the silent backend, so they stay deterministic.
    AudioSystem::SetDefaultBackend(commandLine.headless ? AudioBackendKind::Null : AudioBackendKind::OpenAL);
    Application::RunStartupHooks();
    FrameLoop::ResetClock();
    Scene scene;
    FrameLoop loop(scene);
    // With a renderer every frame is drawn, a scene without cameras included.
    if (graphics) scene.System<RenderSystem>();
    // Headless runs must not depend on how fast the workers read files or cut decals.
    scene.System<AssetSystem>().SetLockstep(commandLine.headless);
    DecalProjector::SetLockstep(commandLine.headless);
    if (!commandLine.inputScript.empty() && !InputScript::Install(scene, commandLine.inputScript)) return 2;
    if (!scene.LoadSceneNow(0)) return 1;
    bool photographed = commandLine.headless ? RunHeadless(loop, graphics.get(), commandLine)
                                             : RunWindowed(scene, loop, *graphics, commandLine);
    if (!photographed) return 1;
    if (int signal = QuitSignals::received()) {
        Log::Info(Format("Quitting on {0}", QuitSignals::Name(signal)));
        return 128 + signal;
    }
    return 0;
}

} // namespace engine

#include "engine/app/App.h"

#include "engine/app/AppServices.h"
#include "engine/assets/AssetSystem.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "engine/time/FrameLoop.h"

namespace engine {
namespace {

long long HeadlessFrameBudget(const CommandLine& commandLine) {
    if (commandLine.frames) return *commandLine.frames;
    if (commandLine.seconds) return static_cast<long long>(std::ceil(*commandLine.seconds / App::kHeadlessFrameSeconds - 1e-9));
    return -1;
}

} // namespace

int App::Run(int argc, char** argv) {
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
    return Run(commandLine);
}

int App::Run(const CommandLine& commandLine) {
    if (!commandLine.headless) {
        Log::Error("This build runs headless only; pass --headless");
        return 2;
    }
    Application::ResetQuit();
    AppServices services(commandLine);
    Application::RunStartupHooks();
    Scene scene;
    FrameLoop loop(scene);
    // Headless runs must not depend on how fast the worker reads files.
    scene.System<AssetSystem>().SetLockstep(commandLine.headless);
    if (!commandLine.inputScript.empty() && !InputScript::Install(scene, commandLine.inputScript)) return 2;
    if (!scene.LoadSceneNow(0)) return 1;
    long long budget = HeadlessFrameBudget(commandLine);
    for (long long frame = 0; (budget < 0 || frame < budget) && !Application::quitRequested(); ++frame)
        loop.RunFrame(kHeadlessFrameSeconds);
    return 0;
}

} // namespace engine

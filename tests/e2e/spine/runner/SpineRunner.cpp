// Runs the level road headless on a scene of three test phases, for the frames it is given,
// with its progress in --data-dir: what the game does between start-up and the finish.
//   spine_runner --data-dir DIR [--frames N] [--config FILE]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/FrameLoop.h"
#include "game/interface/MoravelApp.h"
#include "tests/game/support/GameStarter.h"
#include "tests/game/support/SpineScene.h"
#include "tests/game/support/TestPhase.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path configFile;
    long frames = 120;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (i + 1 >= argc) return false;
        std::string_view value = argv[++i];
        if (option == "--data-dir") options.dataDir = value;
        else if (option == "--config") options.configFile = value;
        else if (option == "--frames") options.frames = std::strtol(std::string(value).c_str(), nullptr, 10);
        else return false;
    }
    return !options.dataDir.empty() && options.frames > 0;
}

void BuildScene() {
    using gametest::PhaseRecipe;
    using Completion = gametest::TestPhase::Completion;
    gametest::BuildSpineScene({gametest::MakeLevel({{"Choice", true, Completion::AfterFrames, 10},
                                                    {"Crash", true, Completion::AfterFrames, 10},
                                                    {"Sticker", false, Completion::AfterFrames, 10}})});
    engine::GameObject::Create("Loader").AddComponent<gametest::GameStarter>();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs("usage: spine_runner --data-dir DIR [--frames N] [--config FILE]\n", stderr);
        return 2;
    }
    engine::DataPaths::SetPersistentDataPath(options.dataDir);
    engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA);
    engine::PreferenceStore store(options.dataDir / "prefs.json");
    engine::PreferenceStore::SetCurrent(&store);
    MoravelApp::SetConfigFile(options.configFile);
    engine::Application::RunStartupHooks();

    engine::Scene scene;
    engine::FrameLoop loop(scene);
    engine::Scene::RegisterScene(0, BuildScene);
    if (!scene.LoadSceneNow(0)) return 1;
    for (long frame = 0; frame < options.frames; ++frame) loop.RunFrame(kFrameSeconds);
    return 0;
}

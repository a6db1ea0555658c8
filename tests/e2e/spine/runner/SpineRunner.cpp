// Runs the level road on a scene of three test phases, with the game's own app: what the game
// does between start-up and the finish.
//   spine_runner --headless --data-dir DIR --frames N [--config FILE]

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/DataPaths.h"
#include "game/interface/MoravelApp.h"
#include "tests/game/support/GameStarter.h"
#include "tests/game/support/SpineScene.h"
#include "tests/game/support/TestPhase.h"

namespace {

void BuildScene() {
    using Completion = gametest::TestPhase::Completion;
    gametest::BuildSpineScene({gametest::MakeLevel({{"Choice", true, Completion::AfterFrames, 10},
                                                    {"Crash", true, Completion::AfterFrames, 10},
                                                    {"Sticker", false, Completion::AfterFrames, 10}})});
    engine::GameObject::Create("Loader").AddComponent<gametest::GameStarter>();
}

} // namespace

int main(int argc, char** argv) {
    engine::Scene::RegisterScene(0, BuildScene);
    return engine::App::Run(argc, argv, [](const engine::CommandLine& commandLine) {
        engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA);
        if (!commandLine.configFile.empty()) MoravelApp::SetConfigFile(commandLine.configFile);
    });
}

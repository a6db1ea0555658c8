// The game's runner with the finish shot scene as scene 0:
//   finish_shot_runner --headless --seconds 20 --input drags.txt --screenshot finish.png
#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/storage/DataPaths.h"
#include "game/interface/MoravelApp.h"
#include "tests/finish/FinishShotScene.h"

int main(int argc, char** argv) {
    engine::Scene::RegisterScene(0, FinishShotScene::Build);
    return engine::App::Run(argc, argv, [](const engine::CommandLine& commandLine) {
        engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA);
        if (!commandLine.configFile.empty()) MoravelApp::SetConfigFile(commandLine.configFile);
    });
}

// The game's runner with one tutorial overlay over an egg as scene 0, named by TOYEGGS_TUTORIAL:
//   TOYEGGS_TUTORIAL=TapTutorialScreen tutorial_shot_runner --headless --frames 60 --screenshot tap.png
#include <cstdlib>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "tests/tutorials/TutorialShotScene.h"

int main(int argc, char** argv) {
    const char* overlay = std::getenv("TOYEGGS_TUTORIAL");
    engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA);
    engine::Scene::RegisterScene(0, [overlay = std::string(overlay ? overlay : "TapTutorialScreen")] {
        if (!TutorialShotScene::Build(overlay)) engine::Log::Error("Tutorial shot: no overlay " + overlay);
    });
    return engine::App::Run(argc, argv);
}

// The game's runner with one end-of-level screen as scene 0, named by TOYEGGS_END_SCREEN:
//   TOYEGGS_END_SCREEN=keeper end_screen_shot_runner --headless --frames 120 --screenshot keeper.png
#include <cstdlib>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "tests/endscreens/EndScreenShotScene.h"

int main(int argc, char** argv) {
    const char* screen = std::getenv("TOYEGGS_END_SCREEN");
    engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA);
    engine::Scene::RegisterScene(0, [screen = std::string(screen ? screen : "finish")] {
        if (!EndScreenShotScene::Build(screen)) engine::Log::Error("End screen shot: no screen " + screen);
    });
    return engine::App::Run(argc, argv);
}

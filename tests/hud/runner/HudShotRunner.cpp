// The game's runner with the HUD shot of one screen as scene 0, named by TOYEGGS_HUD:
//   TOYEGGS_HUD=ChoicePhaseScreen hud_shot_runner --headless --frames 70 --screenshot choice.png
#include <cstdlib>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "tests/hud/HudShotScene.h"

int main(int argc, char** argv) {
    const char* screen = std::getenv("TOYEGGS_HUD");
    engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA);
    engine::Scene::RegisterScene(0, [screen = std::string(screen ? screen : "CrashPhaseScreen")] {
        if (!HudShotScene::Build(screen)) engine::Log::Error("HUD shot: no screen " + screen);
    });
    return engine::App::Run(argc, argv);
}

// The game's runner with the room step playing in the main scene (see LocationShotScene), the
// set type and the toy taken from TOYEGGS_LOCATION ("Halloween:Halloween_Pumpkin"):
//   TOYEGGS_LOCATION=Halloween:Halloween_Pumpkin location_shot_runner --headless --frames 110 --screenshot hover.png
#include <cstdlib>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "tests/location/LocationShotScene.h"

int main(int argc, char** argv) {
    const char* value = std::getenv("TOYEGGS_LOCATION");
    const std::string view = value ? value : "Halloween:Halloween_Pumpkin";
    const size_t colon = view.find(':');
    const std::string setType = view.substr(0, colon);
    const std::string toy = colon == std::string::npos ? "Halloween_Pumpkin" : view.substr(colon + 1);
    engine::Scene::RegisterScene(0, [setType, toy] {
        if (!LocationShotScene::Build(setType, toy)) engine::Log::Error("Location shot: unknown toy " + toy);
    });
    return engine::App::Run(argc, argv,
                            [](const engine::CommandLine&) { engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA); });
}

// The game's runner with the shelf shots as scene 0, the view taken from TOYEGGS_SHELVES:
//   TOYEGGS_SHELVES=collected:0 shelf_shot_runner --headless --frames 5 --screenshot shelves.png
#include <cstdlib>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "tests/shelves/ShelfShotScene.h"

int main(int argc, char** argv) {
    const char* view = std::getenv("TOYEGGS_SHELVES");
    engine::Scene::RegisterScene(0, [view = std::string(view ? view : "collected:0")] {
        if (!ShelfShotScene::Build(view)) engine::Log::Error("Shelf shot: unknown view " + view);
    });
    return engine::App::Run(argc, argv,
                            [](const engine::CommandLine&) { engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA); });
}

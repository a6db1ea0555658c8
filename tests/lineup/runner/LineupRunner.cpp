// The game's runner with the content lineup as scene 0, the view taken from TOYEGGS_LINEUP:
//   TOYEGGS_LINEUP=eggs lineup_runner --headless --frames 5 --screenshot eggs.png
#include <cstdlib>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "tests/lineup/LineupScene.h"

int main(int argc, char** argv) {
    const char* view = std::getenv("TOYEGGS_LINEUP");
    engine::Scene::RegisterScene(0, [view = std::string(view ? view : "eggs")] {
        if (!LineupScene::Build(view)) engine::Log::Error("Lineup: unknown view " + view);
    });
    return engine::App::Run(argc, argv,
                            [](const engine::CommandLine&) { engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA); });
}

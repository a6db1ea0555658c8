// The game's runner with the foil-wrapped egg as scene 0, for the e2e test and for a look at the
// peel: foil_wrap_runner --headless --frames 100 --screenshot foil.png
#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/storage/DataPaths.h"
#include "tests/foil/FoilWrapScene.h"

int main(int argc, char** argv) {
    engine::Scene::RegisterScene(0, [] { FoilWrapScene::Build(); });
    return engine::App::Run(argc, argv,
                            [](const engine::CommandLine&) { engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA); });
}

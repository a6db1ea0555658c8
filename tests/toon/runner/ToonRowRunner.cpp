// The game's runner with the toon row as scene 0, for the e2e test and for a look at the toon
// values and blends: toon_row_runner --headless --frames 60 --screenshot toon.png
#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "tests/toon/ToonRowScene.h"

int main(int argc, char** argv) {
    engine::Scene::RegisterScene(0, [] { ToonRowScene::Build(); });
    return engine::App::Run(argc, argv);
}

// The game's runner with the renderer's test scene as scene 0, for the e2e test and for a
// look at the renderer: render_scene_runner --headless --frames 40 --screenshot egg.png
#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "tests/scenes/RenderTestScene.h"

int main(int argc, char** argv) {
    engine::Scene::RegisterScene(0, [] { engine::testing::RenderTestScene::Build(); });
    return engine::App::Run(argc, argv);
}

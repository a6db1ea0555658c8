// The console toggle over a pastel backdrop, for the e2e test and for a look at the console:
//   game_debug_runner --headless --input keys.txt --frames 40 --screenshot console.png
// with a script pressing key C shows the console opened over the bottom half.

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/core/GameDebug.h"

namespace {

void BuildScene() {
    auto& eye = engine::GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>().SetBackgroundColor({0.99f, 0.88f, 0.93f, 1});
    engine::GameObject::Create("GameDebug").AddComponent<GameDebug>();
    engine::Log::Info("Debug runner: key C or three fingers open the console");
    engine::Log::Warning("Debug runner: a warning line");
    engine::Log::Error("Debug runner: an error line");
}

} // namespace

int main(int argc, char** argv) {
    engine::Scene::RegisterScene(0, BuildScene);
    return engine::App::Run(argc, argv);
}

// The game's runner with one capsule prop opened by a script as scene 0, the view taken from
// TOYEGGS_CAPSULE (see CapsuleShotScene):
//   TOYEGGS_CAPSULE=hinge:0.5 capsule_shot_runner --headless --frames 40 --screenshot hinge.png
#include <cstdlib>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "tests/capsules/CapsuleShotScene.h"

int main(int argc, char** argv) {
    const char* view = std::getenv("TOYEGGS_CAPSULE");
    engine::Scene::RegisterScene(0, [view = std::string(view ? view : "hinge:0")] {
        if (!CapsuleShotScene::Build(view)) engine::Log::Error("Capsule shot: unknown view " + view);
    });
    return engine::App::Run(argc, argv,
                            [](const engine::CommandLine&) { engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA); });
}

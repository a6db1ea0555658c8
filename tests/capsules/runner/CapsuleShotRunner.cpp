// The game's runner with one capsule prop opened by a script as scene 0, the view taken from
// TOYEGGS_CAPSULE (see CapsuleShotScene), or with TOYEGGS_CAPSULE_PHASE a capsule variant in
// the main scene (see CapsulePhaseShotScene), held by the run's input script:
//   TOYEGGS_CAPSULE=hinge:0.5 capsule_shot_runner --headless --frames 40 --screenshot hinge.png
//   TOYEGGS_CAPSULE_PHASE=RocketCapsulePhase capsule_shot_runner --headless --input hold.txt ...
#include <cstdlib>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "tests/capsules/CapsulePhaseShotScene.h"
#include "tests/capsules/CapsuleShotScene.h"

int main(int argc, char** argv) {
    const char* view = std::getenv("TOYEGGS_CAPSULE");
    const char* phase = std::getenv("TOYEGGS_CAPSULE_PHASE");
    if (phase) {
        engine::Scene::RegisterScene(0, [phase = std::string(phase)] {
            if (!CapsulePhaseShotScene::Build(phase)) engine::Log::Error("Capsule shot: unknown variant " + phase);
        });
    } else {
        engine::Scene::RegisterScene(0, [view = std::string(view ? view : "hinge:0")] {
            if (!CapsuleShotScene::Build(view)) engine::Log::Error("Capsule shot: unknown view " + view);
        });
    }
    return engine::App::Run(argc, argv,
                            [](const engine::CommandLine&) { engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA); });
}

// The game's runner with the UI test screen as scene 0, for the e2e test and for a look at
// the UI: ui_scene_runner --headless --frames 10 --screenshot ui.png. --raycaster-off (this
// runner's own option) builds the screen with its canvas's raycaster switched off.
#include <cstring>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "tests/ui/UiTestScreen.h"

int main(int argc, char** argv) {
    bool raycasterOn = true;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--raycaster-off") == 0) raycasterOn = false;
        else arguments.push_back(argv[i]);
    }
    engine::Scene::RegisterScene(0, [raycasterOn] { engine::testing::UiTestScreen::Build(raycasterOn); });
    return engine::App::Run(static_cast<int>(arguments.size()), arguments.data());
}

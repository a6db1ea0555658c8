// The game's runner with the sticker step playing in the main scene (see StickerShotScene), the
// toy taken from TOYEGGS_STICKER ("Heroes_Captain", or "Heroes_Captain:release" to stick):
//   TOYEGGS_STICKER=Heroes_Captain sticker_shot_runner --headless --frames 84 --screenshot drag.png
#include <cstdlib>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "tests/stickers/StickerShotScene.h"

int main(int argc, char** argv) {
    const char* value = std::getenv("TOYEGGS_STICKER");
    const std::string view = value ? value : "Heroes_Captain";
    const size_t colon = view.find(':');
    const std::string toy = view.substr(0, colon);
    const bool release = colon != std::string::npos && view.substr(colon + 1) == "release";
    engine::Scene::RegisterScene(0, [toy, release] {
        if (!StickerShotScene::Build(toy, release)) engine::Log::Error("Sticker shot: unknown toy " + toy);
    });
    return engine::App::Run(argc, argv,
                            [](const engine::CommandLine&) { engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA); });
}

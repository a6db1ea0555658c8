// The game's runner with the live and baked stickers side by side as scene 0, the toy taken from
// TOYEGGS_BAKED_TOY (default "Blocks_Bot"):
//   baked_sticker_shot_runner --headless --data-dir DIR --frames 150 --screenshot baked.png
// DIR fresh: a sticker already saved for the toy is shown but not recorded again.
#include <cstdlib>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "tests/lineup/BakedStickerShotScene.h"

int main(int argc, char** argv) {
    const char* toy = std::getenv("TOYEGGS_BAKED_TOY");
    engine::Scene::RegisterScene(0, [toy = std::string(toy ? toy : "Blocks_Bot")] {
        if (!BakedStickerShotScene::Build(toy)) engine::Log::Error("Baked stickers: unknown toy " + toy);
    });
    return engine::App::Run(argc, argv,
                            [](const engine::CommandLine&) { engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA); });
}

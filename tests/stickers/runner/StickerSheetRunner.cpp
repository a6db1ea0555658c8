// The game's runner with the sticker board as scene 0:
//   sticker_sheet_runner --headless --frames 5 --screenshot stickers.png
#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/storage/DataPaths.h"
#include "tests/stickers/StickerSheetScene.h"

int main(int argc, char** argv) {
    engine::Scene::RegisterScene(0, [] { StickerSheetScene::Build(); });
    return engine::App::Run(argc, argv,
                            [](const engine::CommandLine&) { engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA); });
}

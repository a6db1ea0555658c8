/*
 * Sets up the shipped game in a test world and drives it frame by frame for the benchmarks. The
 * constructor registers the loaders, the scene and the data paths, which have to be in place
 * before the scene is loaded. After that the caller steps, plays pointer scripts and times frames,
 * all on the same world.
 */
#include "bench/game/ShippedGame.h"

#include <chrono>

#include "content/scene/MainScene.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/storage/DataPaths.h"
#include "game/interface/Moravel.h"
#include "game/interface/MoravelConfig.h"

namespace bench {
namespace {

constexpr int kMainScene = 0;

} // namespace

ShippedGame::ShippedGame() : saved_(std::filesystem::temp_directory_path() / "toyeggs-bench-game") {
    engine::RegisterEngineAssetLoaders();
    engine::Scene::RegisterScene(kMainScene, MainScene::Build);
    engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA);
    // Clears what an earlier run may have left. The folder's name is fixed, so only one game may
    // be alive at a time.
    std::filesystem::remove_all(saved_);
    engine::DataPaths::SetPersistentDataPath(saved_);
    world_.scene().System<engine::AssetSystem>().SetLockstep(true);
    Moravel::init(MoravelConfig{});
}

ShippedGame::~ShippedGame() { std::filesystem::remove_all(saved_); }

void ShippedGame::Load() { world_.scene().LoadSceneNow(kMainScene); }

bool ShippedGame::StepUntilLog(const std::string& fragment, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        // Checked before stepping, so a line already logged costs no frame.
        if (world_.HasLog(engine::LogLevel::Info, fragment)) return true;
        world_.Step();
    }
    // Catches a line logged by the last step, which the loop leaves unchecked.
    return world_.HasLog(engine::LogLevel::Info, fragment);
}

bool ShippedGame::PlayInput(const std::string& script) {
    auto parsed = engine::InputScript::Parse(script, "bench");
    // A script that fails to parse is not played even in part.
    if (!parsed.ok()) return false;
    world_.scene().System<engine::ScriptedInput>().Play(std::move(parsed.events));
    return true;
}

[[gnu::noinline]] double ShippedGame::TimedFrame() {
    const auto start = std::chrono::steady_clock::now();
    world_.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench

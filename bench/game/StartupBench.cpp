#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "content/scene/MainScene.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/storage/DataPaths.h"
#include "game/interface/Moravel.h"
#include "game/interface/MoravelConfig.h"
#include "tests/support/World.h"

namespace {

constexpr int kMainScene = 0;
constexpr int kMaxFrames = 600;

bool GameStarted(const engine::testing::World& world) {
    return world.HasLog(engine::LogLevel::Info, "[GameInit] Finish");
}

// Wall time from building the main scene to the loader's StartGame, headless with the shipped
// data: each run a fresh world, so the catalogue is read and every start-up asset loaded anew.
// The headless clock is stepped, not waited on, so the bar's own fill (1.1 s of its clock)
// costs no wall time here: what is measured is the work start-up does on top of it.
void startup_overhead(benchmark::State& state) {
    engine::RegisterEngineAssetLoaders();
    engine::Scene::RegisterScene(kMainScene, MainScene::Build);
    engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA);
    std::filesystem::path saved = std::filesystem::temp_directory_path() / "toyeggs-bench-startup";
    engine::DataPaths::SetPersistentDataPath(saved);
    int frames = 0;
    for (auto _ : state) {
        engine::testing::World world;
        world.scene().System<engine::AssetSystem>().SetLockstep(true);
        Moravel::init(MoravelConfig{});
        world.scene().LoadSceneNow(kMainScene);
        for (frames = 0; frames < kMaxFrames && !GameStarted(world); ++frames) world.Step();
        if (!GameStarted(world)) state.SkipWithError("the game did not start");
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(saved);
}
BENCHMARK(startup_overhead)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

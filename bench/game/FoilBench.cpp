#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/game/ShippedGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/phases/foil/StandartFoilPhase.h"

namespace {

constexpr int kStartFrames = 900;
// After the chunk starts: the camera arrives and the tutorial overlay comes up.
constexpr double kSettleSeconds = 1;
constexpr int kFrames = 40;
// A drag's worth each frame, short of the threshold over the frames measured.
constexpr float kPush = 0.015f;

// A frame with every wrapper of both packs moving, as if both were dragged at once: the drags'
// targets, the wrappers following them, the animator posing every bone, and every sheet skinned
// again (as culling asks each renderer for its bounds). The worst of the frames measured, in the
// shipped game's foil step; each iteration a fresh game.
void foil_peel_frame(benchmark::State& state) {
    for (auto _ : state) {
        bench::ShippedGame game;
        game.Load();
        if (!game.StepUntilLog("foil chunk start", kStartFrames)) {
            state.SkipWithError("the foil step did not start");
            return;
        }
        game.world().StepSeconds(kSettleSeconds);
        auto* variant = engine::FindObjectOfType<StandartFoilPhase>();
        if (!variant) {
            state.SkipWithError("no standard foil variant");
            return;
        }
        auto sheets = variant->gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>();
        double worst = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            for (auto& pair : variant->foilPairs) pair.UpdateTargetAnimationTime(kPush);
            game.world().Step();
            for (engine::SkinnedMeshRenderer* sheet : sheets) benchmark::DoNotOptimize(sheet->bounds());
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, took);
        }
        const bool moved = !variant->firstFoils.empty() && variant->firstFoils[0]->CurrentAnimationTime() > 0.3f;
        if (!moved) state.SkipWithError("the wrappers did not move");
        state.SetIterationTime(worst);
        state.counters["sheets"] = static_cast<double>(sheets.size());
    }
}
BENCHMARK(foil_peel_frame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(5);

} // namespace

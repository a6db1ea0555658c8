#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "bench/game/ShippedGame.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/LevelPhase.h"
#include "game/phases/capsule/CapsuleExploder.h"
#include "game/phases/capsule/StandartCapsulePhase.h"

namespace {

// The frames counted on either side of the exploder's: the stamp's last knocks before it, the
// blast's bodies and the pop's confetti reaching their peak after it.
constexpr size_t kFramesBeforeBlast = 5;
constexpr int kFramesAfterBlast = 10;
constexpr int kMaxHoldFrames = 240;

// The fragment capsule variant in the shipped game's main scene, playing, before the player.
StandartCapsulePhase* StartFragmentCapsule(bench::ShippedGame& game) {
    game.Load();
    game.world().Step();
    // The loader's screen takes every touch while it shows.
    for (engine::Transform* root : engine::Scene::Current().roots())
        if (engine::Transform* screen = root->FindDeepChild("LoadingScreen")) engine::Destroy(screen->gameObject());
    game.world().Step();
    auto capsuleTemplate = engine::Scene::Current()
                               .System<engine::AssetSystem>()
                               .LoadAsync<engine::ObjectTemplate>("FragmentCapsulePhase")
                               .WaitForCompletion();
    if (!capsuleTemplate) return nullptr;
    auto* variant = engine::Instantiate(*capsuleTemplate).GetComponent<StandartCapsulePhase>();
    if (!variant) return nullptr;
    variant->Initialize(CapsuleLevelPhase());
    variant->Play();
    game.world().StepSeconds(1);
    return variant;
}

// The worst frame around the fragment capsule's blast, as the player holds it open: every
// fragment turned into a free body and blown out, the pop's confetti, the physics step with
// all of them flying. Each iteration a fresh game.
void capsule_busiest_frame(benchmark::State& state) {
    for (auto _ : state) {
        bench::ShippedGame game;
        StandartCapsulePhase* variant = StartFragmentCapsule(game);
        const CapsuleExploder* exploder = variant ? variant->capsule->GetComponent<CapsuleExploder>() : nullptr;
        if (!exploder) {
            state.SkipWithError("no fragment capsule variant");
            return;
        }
        game.PlayInput("0 down -1 270 520\n4 up -1 270 520\n");
        std::vector<double> frames;
        for (int frame = 0; frame < kMaxHoldFrames && !exploder->IsExecuted(); ++frame) frames.push_back(game.TimedFrame());
        if (!exploder->IsExecuted()) {
            state.SkipWithError("the hold never fired the exploder");
            return;
        }
        const auto blast = frames.end() - static_cast<std::ptrdiff_t>(std::min(kFramesBeforeBlast, frames.size()));
        double worst = *std::max_element(blast, frames.end());
        for (int frame = 0; frame < kFramesAfterBlast; ++frame) worst = std::max(worst, game.TimedFrame());
        state.SetIterationTime(worst);
    }
}
BENCHMARK(capsule_busiest_frame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(10);

} // namespace

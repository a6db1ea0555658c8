#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bench/game/ShippedGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Format.h"
#include "game/phases/crash/ChocolateEgg.h"
#include "game/phases/crash/EggPart.h"
#include "tests/support/FoilDrags.h"

namespace {

constexpr int kStartFrames = 900;
// The loading screen takes every touch until it has gone.
constexpr double kLoadingScreenSeconds = 0.5;
// After the chunk starts: the egg flies in and the touch delay runs out.
constexpr double kSettleSeconds = 1.5;

// Kills its target in the next physics step, as the hammer's blow does.
class Blow : public engine::Behaviour {
public:
    engine::Ref<EggPart> target;

protected:
    void OnFixedUpdate() override {
        if (EggPart* part = target.get()) part->Kill(EggPart::kDirectionalForce, EggPart::kRotationForce, true);
        target = {};
    }
};

// The shipped game at its first crash step, the foil peeled off, the egg in place before the
// player.
ChocolateEgg* StartCrashStep(bench::ShippedGame& game, benchmark::State& state) {
    game.Load();
    if (!game.StepUntilLog("foil chunk start", kStartFrames) || !game.PlayInput(engine::testing::FoilDrags(kLoadingScreenSeconds)) ||
        !game.StepUntilLog("chocolate chunk start", kStartFrames)) {
        state.SkipWithError("the crash step did not start");
        return nullptr;
    }
    game.world().StepSeconds(kSettleSeconds);
    ChocolateEgg* egg = engine::FindObjectOfType<ChocolateEgg>();
    if (!egg) state.SkipWithError("no chocolate egg in the crash step");
    return egg;
}

int KilledCount(const ChocolateEgg& egg) {
    const auto& parts = egg.EggParts();
    return static_cast<int>(
        std::count_if(parts.begin(), parts.end(), [](const engine::Ref<EggPart>& part) { return part->IsKilled(); }));
}

// The frame of one blow whose cascade takes every tile of the game's shell, in the game's own
// crash step: with the shell's threshold above any tile's neighbour count, each death nests the
// next, depth first through all of them, every tile switching to a free body and moving under
// the phase, then the physics step with all of them flying. Each iteration a fresh game.
void crash_busiest_frame(benchmark::State& state) {
    for (auto _ : state) {
        bench::ShippedGame game;
        ChocolateEgg* egg = StartCrashStep(game, state);
        if (!egg) return;
        const auto& parts = egg->EggParts();
        egg->destroyableCount = 1000;
        Blow& blow = egg->gameObject().AddComponent<Blow>();
        blow.target = parts.front();
        double took = 0;
        while (blow.target) took = game.TimedFrame();
        if (KilledCount(*egg) != static_cast<int>(parts.size())) state.SkipWithError("the cascade left tiles alive");
        state.SetIterationTime(took);
        state.counters["tiles"] = static_cast<double>(parts.size());
    }
}
BENCHMARK(crash_busiest_frame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(10);

// The mouse pressed on the egg and swept across it, side to side, for `seconds`.
std::string SweepScript(double seconds) {
    constexpr double kCentreX = 270, kY = 440, kReach = 130, kSweepSeconds = 0.8, kStep = 1.0 / 60;
    std::string script = engine::Format("0 down -1 {0} {1}\n", kCentreX, kY);
    double time = kStep;
    for (; time < seconds; time += kStep) {
        const double x = kCentreX + kReach * std::sin(2 * 3.14159265358979 * time / kSweepSeconds);
        script += engine::Format("{0} move -1 {1} {2}\n", time, std::round(x), kY);
    }
    script += engine::Format("{0} up -1 {1} {2}\n", time, kCentreX, kY);
    return script;
}

// The worst frame while the player holds the mallet over the turning egg and sweeps it across:
// blows, crushes, cascades, the spin and the pieces in flight, the whole game's frame.
void crash_held_hammer_worst_frame(benchmark::State& state) {
    constexpr double kHoldSeconds = 8;
    for (auto _ : state) {
        bench::ShippedGame game;
        ChocolateEgg* egg = StartCrashStep(game, state);
        if (!egg) return;
        game.PlayInput(SweepScript(kHoldSeconds));
        auto& input = game.world().scene().System<engine::ScriptedInput>();
        const engine::Ref<ChocolateEgg> held(egg);
        double worst = 0;
        int frames = 0;
        game.world().Step();
        while (!input.finished() && held) {
            worst = std::max(worst, game.TimedFrame());
            ++frames;
        }
        if (!held || KilledCount(*egg) == 0) state.SkipWithError("the mallet broke nothing");
        state.SetIterationTime(worst);
        state.counters["frames"] = frames;
        if (held) state.counters["killed"] = KilledCount(*egg);
    }
}
BENCHMARK(crash_held_hammer_worst_frame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(3);

} // namespace

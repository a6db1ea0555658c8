#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "bench/game/ShippedGame.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "game/core/GameStash.h"
#include "game/core/LevelPhase.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkPhase.h"
#include "game/phases/location/LocationPhase.h"
#include "game/phases/sticker/Sticker.h"
#include "game/phases/sticker/StickerPhase.h"
#include "tests/support/AssemblyDrags.h"

namespace {

std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name) {
    return engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<engine::ObjectTemplate>(name).WaitForCompletion();
}

// The shipped main scene with the first level's toy handed over, as the capsule leaves it.
bool StashFirstToy(bench::ShippedGame& game) {
    game.Load();
    game.world().Step();
    // The loader's screen takes every touch while it shows.
    for (engine::Transform* root : engine::Scene::Current().roots())
        if (engine::Transform* screen = root->FindDeepChild("LoadingScreen")) engine::Destroy(screen->gameObject());
    auto toy = Template("Heroes_Captain");
    if (!toy) return false;
    GameStash::linkModel = engine::Instantiate(*toy).GetComponent<LinkModel>();
    game.world().Step();
    return static_cast<bool>(GameStash::linkModel);
}

template <typename Phase>
Phase* Played(const std::string& name, const LevelPhase& record) {
    auto phaseTemplate = Template(name);
    Phase* phase = phaseTemplate ? engine::Instantiate(*phaseTemplate).GetComponent<Phase>() : nullptr;
    if (!phase) return nullptr;
    phase->Initialize(record);
    phase->Play();
    return phase;
}

// The worst frame from the script's first line until half a second after its last, at `end`.
double WorstFrame(bench::ShippedGame& game, const std::string& script, double end) {
    game.PlayInput(script);
    double worst = 0;
    for (int frame = 0; frame < (end + 0.5) * 60; ++frame) worst = std::max(worst, game.TimedFrame());
    return worst;
}

// The assembly step played on the stashed toy, every part carried from its pad into its slot;
// its worst frame, none when it did not start or left a part loose.
std::optional<double> AssembleStashedToy(bench::ShippedGame& game) {
    if (!Played<LinkPhase>("LinkPhase", LinkLevelPhase())) return std::nullopt;
    game.world().StepSeconds(1.5);
    std::string script;
    const double end = engine::testing::AssemblyDrags(script, 0, engine::testing::LevelToyParts(1));
    const double worst = WorstFrame(game, script, end);
    const auto& parts = GameStash::linkModel->UseableParts();
    if (!std::all_of(parts.begin(), parts.end(), [](const auto& part) { return part && part->IsConnected(); }))
        return std::nullopt;
    return worst;
}

// Every part of the toy carried from its pad into its slot: the grip's sphere search, the drag
// ray, the slots' magnet tests and highlight, each part gliding in and connecting.
void link_drag_worst_frame(benchmark::State& state) {
    for (auto _ : state) {
        bench::ShippedGame game;
        const std::optional<double> worst = StashFirstToy(game) ? AssembleStashedToy(game) : std::nullopt;
        if (!worst) {
            state.SkipWithError("no assembly step, or the drags left a part loose");
            return;
        }
        state.SetIterationTime(*worst);
        GameStash::linkModel = nullptr;
    }
}
BENCHMARK(link_drag_worst_frame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(10);

// The finished toy carried from the pedestal over the room onto a place and landed: the drag
// ray against the room in each physics step, the hover's tweens and select effect, the landing
// and its poof.
void room_drag_worst_frame(benchmark::State& state) {
    for (auto _ : state) {
        bench::ShippedGame game;
        if (!StashFirstToy(game)) {
            state.SkipWithError("no toy");
            return;
        }
        GameStash::linkModel->GroupAsCompleted();
        if (!Played<LocationPhase>("LocationPhase", LinkLevelPhase())) {
            state.SkipWithError("no room step");
            return;
        }
        game.world().StepSeconds(1.5);
        std::string script;
        const double end = engine::testing::RoomDrags(script, 0);
        state.SetIterationTime(WorstFrame(game, script, end));
        if (!GameStash::location || GameStash::linkModel->transform().parent() == nullptr) {
            state.SkipWithError("the toy did not land in the room");
            return;
        }
        GameStash::linkModel = nullptr;
        GameStash::location = nullptr;
    }
}
BENCHMARK(room_drag_worst_frame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(10);

// One tray image carried onto the finished toy and let go there: the held frames' rays, the
// release that sticks (the pop, the record saved, the projection handed to the worker) and the
// frame that takes the projected mesh and stores it. The worker's cut is timed apart.
void sticker_stick_frame(benchmark::State& state) {
    for (auto _ : state) {
        bench::ShippedGame game;
        if (!StashFirstToy(game) || !AssembleStashedToy(game)) {
            state.SkipWithError("no assembled toy");
            return;
        }
        // The assembly completes 2.5 s after the last part and hands the toy on as it stands.
        game.world().StepSeconds(3);
        StickerPhase* phase = Played<StickerPhase>("StickerPhase", StickerLevelPhase());
        if (!phase) {
            state.SkipWithError("no sticker step");
            return;
        }
        game.world().StepSeconds(1.5);
        Sticker* sticker = phase->activeSticker.get();
        std::string script;
        const double end = engine::testing::StickerDrags(script, 0, 1);
        state.SetIterationTime(WorstFrame(game, script, end));
        if (phase->stickerId != 1 || !sticker || !sticker->decalMesh) {
            state.SkipWithError("the drag stuck no sticker");
            return;
        }
        state.counters["worker_us"] = sticker->decalMesh->lastWorkerSeconds() * 1e6;
        GameStash::linkModel = nullptr;
    }
}
BENCHMARK(sticker_stick_frame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(10);

} // namespace

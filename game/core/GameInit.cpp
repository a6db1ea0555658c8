/*
 * Runs start-up as one long sequence while the loading bar is animated beside it. OnStart launches
 * Initialize, which works through the stages and raises _loadedPercentage as they finish; OnUpdate
 * moves fillValue towards that target each frame. The two meet at the end, where Initialize waits
 * for the bar to be full before it starts the game. The stages run strictly one after another, and
 * slow ones are awaited through UntilDone, which has no time limit.
 */
#include "game/core/GameInit.h"

#include <algorithm>

#include "engine/assets/AssetSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/ModelSetSystem.h"
#include "game/interface/Moravel.h"
#include "game/phases/sticker/StickersMeshManager.h"

using Code::Utility::AddressablesUtility;

namespace {

// What start-up asks of the asset loader while it runs, and what it leaves it at.
constexpr int kStartupBudgetKB = 24576;
constexpr int kPlayBudgetKB = 1024;

engine::AssetSystem& Assets() { return engine::Scene::Current().System<engine::AssetSystem>(); }

} // namespace

GameInit::Stopwatch::Stopwatch() : startedAt(engine::Time::realtimeSinceStartupAsDouble()) {}

double GameInit::Stopwatch::ElapsedSeconds() const { return engine::Time::realtimeSinceStartupAsDouble() - startedAt; }

void GameInit::OnStart() {
    engine::Application::SetTargetFrameRate(60);
    StartSequence(Initialize());
}

// The bar gains at most one full width per second and stops at the target, so going from 0.25 to
// 0.5 takes about a quarter of a second. Taking the minimum makes it land exactly on the target,
// which the final wait for 1 relies on.
void GameInit::OnUpdate() { Fill(std::min(fillValue + engine::Time::deltaTime(), _loadedPercentage)); }

void GameInit::Fill(float n) {
    fillValue = std::clamp(n, 0.0f, 1.0f);
    if (loadingBar) loadingBar->SetFillAmount(fillValue);
}

// Sets only the target; the visible bar catches up in OnUpdate.
void GameInit::SetLoading(float p) { _loadedPercentage = std::clamp(p, 0.0f, 1.0f); }

void GameInit::LogLoading(const std::string& message, const Stopwatch& stopwatch) const {
    engine::Log::Info(
        engine::Format("[GameInit] {0} [Elapsed: {1}]", message, static_cast<float>(stopwatch.ElapsedSeconds())));
}

engine::Sequence GameInit::BakeShaders(std::shared_ptr<engine::ShaderCollection> collection) {
    // A collection that did not load has been reported; its shaders compile at their first draw.
    if (collection) collection->WarmUp();
    co_await engine::NextFrame();
}

engine::SequenceAwaiter GameInit::UntilDone(const char* stage, std::function<bool()> done) const {
    // The stopwatch starts when the wait is created, so the patience counts for each stage on its
    // own. The lambda is mutable because `warned` has to survive from one check to the next.
    // `stage` is kept as a bare pointer and must outlive the wait, as the string literals passed
    // here do.
    return engine::Until([stage, done = std::move(done), waiting = Stopwatch(), warned = false]() mutable {
        if (done()) return true;
        if (!warned && waiting.ElapsedSeconds() > kPatienceSeconds) {
            warned = true;
            engine::Log::Warning(engine::Format("[GameInit] Still waiting for {0} after {1} seconds", stage, kPatienceSeconds));
        }
        return false;
    });
}

// The predicates below capture by reference, so they hold nothing to destroy: GCC 12 can destroy
// a lambda made in a co_await expression twice.
engine::Sequence GameInit::Initialize() {
    co_await engine::Wait(0.1);

    SetLoading(0.1f);
    // Started after the first short wait, so the logged times leave that wait out.
    Stopwatch stopwatch;
    // The engine's asset system reads its catalogue when it is made, so it is ready once it exists.
    engine::AssetSystem& assets = Assets();
    assets.SetMemoryBudgetKB(kStartupBudgetKB);
    assets.SetLoadingPriority(engine::LoadingPriority::High);

    LogLoading(std::string(engine::TypeNames::ShortName<engine::AssetSystem>()) + " loaded", stopwatch);
    ModelSetSystem* modelSets = ModelSetSystem::Instance();
    modelSets->PrepareStickerSet();
    StickersMeshManager::Initialize();
    SetLoading(0.25f);
    LogLoading("Stickers initialized", stopwatch);
    auto shaders = AddressablesUtility::PreloadAssetAsync(_shaderVariantCollection);
    // A failed load is done too: the warm-up then has nothing to build.
    auto shadersLoading = [&] { return shaders.IsValid() && !shaders.IsDone(); };
    if (shadersLoading()) co_await UntilDone("the shader collection", [&] { return !shadersLoading(); });

    LogLoading("Shaders loaded from bundle", stopwatch);
    // Started but not awaited: the stages below do not wait for the frame that BakeShaders yields.
    StartSequence(BakeShaders(shaders.result()));
    LogLoading("Shaders baked", stopwatch);
    SetLoading(0.5f);
    if (!Moravel::isInitialized()) co_await UntilDone("the publisher package", [] { return Moravel::isInitialized(); });

    LogLoading("Moravel loaded", stopwatch);
    modelSets->Initialize();
    // A handle that is no longer running skips the wait. The predicate may refer to the handle
    // because it lives in this sequence's frame, which stays in place while suspended.
    engine::SequenceHandle eggs = StartSequence(modelSets->PreloadEggs());
    if (eggs.IsRunning()) co_await UntilDone("the eggs", [&] { return !eggs.IsRunning(); });

    LogLoading("Modelset preloaded", stopwatch);
    SetLoading(0.75f);
    engine::SequenceHandle rooms = StartSequence(modelSets->PreloadRooms());
    if (rooms.IsRunning()) co_await UntilDone("the rooms", [&] { return !rooms.IsRunning(); });
    engine::SequenceHandle shelves = StartSequence(_shelvesContainer->Initialize());
    if (shelves.IsRunning()) co_await UntilDone("the shelves", [&] { return !shelves.IsRunning(); });

    _roomCreator->Initialize();
    LogLoading("Rooms preloaded", stopwatch);
    SetLoading(1);
    // SetLoading(1) moved only the target, so the bar may still be behind; OnUpdate has to keep
    // running for this wait to end.
    if (fillValue < 1) co_await UntilDone("the loading bar", [this] { return fillValue >= 1; });

    // The start-up priority and budget are given back before the game starts, so play begins under
    // its own limits.
    assets.SetLoadingPriority(engine::LoadingPriority::Low);
    assets.SetMemoryBudgetKB(kPlayBudgetKB);
    _runtime->StartGame();
    LogLoading("Finish", stopwatch);
    engine::Destroy(gameObject(), 0.25f);
}

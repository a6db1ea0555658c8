#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "bench/game/ShippedGame.h"
#include "bench/game/StickerPatch.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferenceStore.h"
#include "game/collection/ShelfItem.h"
#include "game/collection/ShelvesContainer.h"
#include "game/collection/ShelvesKeeper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/ILevelPhase.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/core/StickersCollectionData.h"
#include "game/phases/sticker/BakedSticker.h"
#include "game/phases/sticker/StickersMeshManager.h"

namespace {

constexpr int kStickersPerToy = 3;

using Code::Utility::AddressablesUtility;

// Every toy of every shipped set collected, three stickers on each, stored as the sticker step
// stores them, before the loader's start-up walk reads them.
bool CollectEverything() {
    const auto& data = ModelSetSystem::Instance()->ModelSetData();
    const auto& collection = ShelvesContainer::Instance()->stickersCollection();
    if (!data || !collection || collection->stickerSprites.size() < kStickersPerToy) return false;
    const auto patch = bench::ProjectedStickerPatch();
    std::vector<PlayerData::NewItem> items;
    std::vector<PlayerData::SavedSticker> stickers;
    for (const auto& set : data->modelSetList)
        for (const auto& model : set->modelInfos) {
            const std::string name = AddressablesUtility::GetName(model->prefab);
            items.emplace_back(name, false, set->setType, set->shelfId);
            for (int k = 0; k < kStickersPerToy; ++k) {
                PlayerData::SavedSticker sticker;
                sticker.modelName = name;
                sticker.stickerName = AddressablesUtility::GetName(collection->stickerSprites[static_cast<size_t>(k)]);
                sticker.shelfId = set->shelfId;
                sticker.localPosition = {0, 0.25f + 0.12f * static_cast<float>(k), -0.2f};
                sticker.localScale = engine::Vector3::one() * 0.12f;
                sticker.mainLocalScale = engine::Vector3::one();
                sticker.stickerMeshIndex = StickersMeshManager::AddSticker(patch);
                stickers.push_back(sticker);
            }
        }
    PlayerData::Instance()->items.SetValue(items);
    PlayerData::Instance()->savedStickers.SetValue(stickers);
    return true;
}

void RemoveRunningSteps() {
    for (engine::Behaviour* behaviour : engine::FindObjectsOfType<engine::Behaviour>())
        if (dynamic_cast<ILevelPhase*>(behaviour)) engine::Destroy(behaviour->gameObject());
}

// The first keeper, once every one of its toys wears its stickers.
ShelvesKeeper* FirstKeeperBaked() {
    const auto& keepers = ShelvesContainer::Instance()->ShelvesKeepers();
    if (keepers.empty() || !keepers[0]) return nullptr;
    for (const auto& item : keepers[0]->ShelfItems())
        if (!item || item->GetComponentsInChildren<BakedSticker>(true).size() != kStickersPerToy) return nullptr;
    return keepers[0].get();
}

// The worst frame from the one `Show` is called in until the keeper's baked stickers are all
// built again; none when they never are.
std::optional<double> WorstShowFrame(bench::ShippedGame& game, ShelvesKeeper& keeper) {
    const ModelSetType shown = keeper.SetTypesInShelves().front();
    // Cleared a frame before, as a new collection clears them: their removal is not the show's.
    ShelvesContainer::Instance()->ClearStickersOnShelves();
    game.world().Step();
    const auto start = std::chrono::steady_clock::now();
    if (!ShelvesContainer::Instance()->Show(shown, 0)) return std::nullopt;
    const double show = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double worst = show + game.TimedFrame();
    for (int frame = 0; frame < 120 && !FirstKeeperBaked(); ++frame) worst = std::max(worst, game.TimedFrame());
    if (!FirstKeeperBaked()) return std::nullopt;
    return worst;
}

// The shelves shown on a keeper of six full shelves: each item shows its toy, and its three
// baked stickers are cut again from their stored meshes with their pictures.
void shelves_show_frame(benchmark::State& state) {
    for (auto _ : state) {
        bench::ShippedGame game;
        engine::PreferenceStore prefs(engine::DataPaths::persistentDataPath() / "prefs.json");
        engine::PreferenceStore::SetCurrent(&prefs);
        game.Load();
        std::optional<double> worst;
        if (CollectEverything() && game.StepUntilLog("chunk start", 600)) {
            // As at the finish, no step of the level plays on beside the shelves.
            RemoveRunningSteps();
            game.world().StepSeconds(1);
            if (ShelvesKeeper* keeper = FirstKeeperBaked(); keeper && keeper->Shelves().size() == 6)
                worst = WorstShowFrame(game, *keeper);
        }
        engine::PreferenceStore::SetCurrent(nullptr);
        if (!worst) {
            state.SkipWithError("the first keeper was not six full shelves of stickered toys");
            return;
        }
        state.SetIterationTime(*worst);
    }
}
BENCHMARK(shelves_show_frame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(10);

} // namespace

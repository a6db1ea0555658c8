/*
 * Prepares the collection for play and loads assets ahead of need: eggs with their phase data,
 * rooms, sticker sets and the pictures of saved stickers. Setup fills in missing data objects
 * first, which lets the other methods use them without null checks. Initialize then applies the
 * remote order and the endless extension once. Some loads are awaited one after another, while
 * others are started and left to run. Chosen sticker sets are shared with other code through
 * GameStash.
 */
#include "game/core/ModelSetSystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/sequence/Awaitables.h"
#include "engine/ui/Sprite.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/Database.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/interface/Moravel.h"

using Code::Utility::AddressablesUtility;

namespace {

constexpr int kStickerSetsPerLevel = 4;
constexpr int kStickerSetSpacing = 3;

// Replaces a null pointer with a default-constructed object and logs which field was missing.
template <typename T>
void Ensure(std::shared_ptr<T>& asset, const char* field) {
    if (asset) return;
    engine::Log::Error(engine::Format("ModelSetSystem: {0} is not set; it is taken as empty", field));
    asset = std::make_shared<T>();
}

// The fallback list is static because the function returns a reference that must outlive the call.
const std::vector<std::shared_ptr<StickerSetData>>& StickerSetDatabaseList() {
    static const std::vector<std::shared_ptr<StickerSetData>> none;
    const auto& collection = Database::Instance()->DatabaseCollection();
    if (!collection || !collection->stickerSetsDatabase) return none;
    return collection->stickerSetsDatabase->Datas();
}

// An empty set has nothing left either, so its egg is not preloaded.
bool HasToysLeft(const ModelSet& set) {
    return static_cast<int>(set.modelInfos.size()) - set.CountOfGettedModels() > 0;
}

template <typename T>
void PreloadUnlessLoaded(const engine::AssetReferenceT<T>& reference) {
    if (!AddressablesUtility::IsLoaded(reference)) AddressablesUtility::PreloadAssetAsync(reference);
}

} // namespace

void ModelSetSystem::Setup() {
    ReplaceMissingAssets();
    engine::DontDestroyOnLoad(gameObject());
}

void ModelSetSystem::ReplaceMissingAssets() {
    Ensure(modelSetData, "modelSetData");
    Ensure(stickersCollection, "stickersCollection");
    Ensure(foilPhaseData, "foilPhaseData");
    Ensure(crashPhaseData, "crashPhaseData");
    Ensure(capsulePhase, "capsulePhase");
}

void ModelSetSystem::PrepareStickerSet() { stickersCollection->PrepareRawData(); }

void ModelSetSystem::Initialize() {
    // Without remote use the flag stays unset, so a later call can still do the sorting.
    if (!GameStash::useRemote || isSortedFromConfig) return;
    isSortedFromConfig = true;
    // Sorting comes before the extension because shelf combinations pick sets by position, and
    // those positions should be the ones of the remote order.
    modelSetData->SortFromConfig();
    if (Moravel::gameConfig().endlessGame == 1) {
        engine::Log::Info("upd");
        modelSetData->UpdateForRandomFlow();
    }
}

// Covers the sets already unlocked at the saved level that still have toys to give. Egg and foil
// data are awaited, so sets are handled one by one, while crash and capsule loads run alongside.
engine::Sequence ModelSetSystem::PreloadEggs() {
    int level = PlayerData::Instance()->level.Value();
    // The list is read afresh at every step: a load's wait may outlast a change to it.
    for (size_t i = 0; i < modelSetData->modelSetList.size(); ++i) {
        // An owning copy keeps the set alive across the awaits even if the list drops it
        // meanwhile.
        std::shared_ptr<ModelSet> set = modelSetData->modelSetList[i];
        if (level < set->achieveLevel || !HasToysLeft(*set)) continue;
        // A loaded egg skips the whole set, including its foil, crash and capsule loads.
        if (AddressablesUtility::IsLoaded(set->eggPrefab)) continue;
        co_await AddressablesUtility::PreloadAssetAsync(set->eggPrefab);
        co_await foilPhaseData->LoadPhase(set->setType);
        StartSequence(crashPhaseData->LoadPhase(set->setType));
        StartSequence(capsulePhase->LoadPhase(set->setType));
    }
}

engine::Sequence ModelSetSystem::PreloadRooms() {
    if (!_roomsWasPreloaded) {
        // Set before the loads start and never reset here, so repeated calls do not request the
        // rooms again.
        _roomsWasPreloaded = true;
        for (const ShelfKeeperView& view : modelSetData->shelfKeeperViews)
            AddressablesUtility::PreloadAssetAsync(view.setRoomPrefab);
    }
    // The rooms are requested without waiting; this statement is what makes the function a
    // coroutine.
    co_return;
}

void ModelSetSystem::PreloadNextEgg() {
    int nextLevel = PlayerData::Instance()->level.Value() + 1;
    const auto& sets = modelSetData->modelSetList;
    // Matches the next level exactly: at level 19 only a set with achieve level 20 qualifies, so
    // on most levels there may be nothing to load.
    auto next = std::find_if(sets.begin(), sets.end(), [&](const auto& set) { return set->achieveLevel == nextLevel; });
    if (next == sets.end()) return;
    const ModelSet& set = **next;
    engine::Log::Info(engine::Format("Preloading egg {0}", ModelSetTypeName(set.setType)));
    if (AddressablesUtility::IsLoaded(set.eggPrefab)) return;
    AddressablesUtility::PreloadAssetAsync(set.eggPrefab);
    StartSequence(foilPhaseData->LoadPhase(set.setType));
    StartSequence(crashPhaseData->LoadPhase(set.setType));
    StartSequence(capsulePhase->LoadPhase(set.setType));
}

void ModelSetSystem::LoadStickers() { StartSequence(LoadingStickers()); }

engine::Sequence ModelSetSystem::LoadingStickers() {
    const auto& database = StickerSetDatabaseList();
    int count = static_cast<int>(database.size());
    // Cleared before the empty check so that sticker sets of an earlier level do not linger when
    // the database has none.
    GameStash::stickerSetDatas = {};
    if (count == 0) {
        engine::Log::Error("ModelSetSystem: the sticker-set database is empty; the level gets no sticker sets");
        co_return;
    }
    int start = engine::Random::Range(0, count);
    auto& chosen = GameStash::stickerSetDatas;
    for (int k = 0; k < kStickerSetsPerLevel; ++k) {
        // With 10 sets and start 8, the picks are 8, 1, 4 and 7.
        const std::shared_ptr<StickerSetData>& set = database[(start + kStickerSetSpacing * k) % count];
        // In a small database the steps can meet again: 6 sets from start 0 give 0, 3, 0, 3, so
        // only two are kept.
        if (std::find(chosen.begin(), chosen.end(), set) != chosen.end()) continue;
        chosen.push_back(set);
        engine::Log::Info(set->name);
    }
    for (const auto& set : chosen) {
        for (const StickerInfo& sticker : set->stickerInfos) {
            PreloadUnlessLoaded(sticker.sprite);
            // The glitter map is optional, so an unset reference is passed over.
            if (sticker.glitterMap.RuntimeKeyIsValid()) PreloadUnlessLoaded(sticker.glitterMap);
        }
    }
    // Waits a single frame, not for the sticker loads, which go on in the background.
    co_await engine::NextFrame();
}

// The shelf id separates an own set from its endless copies of the same type. A failed lookup also
// resets activeSet to null, so the previous set does not stay active.
std::shared_ptr<ModelSet> ModelSetSystem::GetModelSetByType(ModelSetType setType, int shelfId) {
    const auto& sets = modelSetData->modelSetList;
    auto found = std::find_if(sets.begin(), sets.end(),
                              [&](const auto& set) { return set->setType == setType && set->shelfId == shelfId; });
    activeSet = found == sets.end() ? nullptr : *found;
    if (!activeSet)
        engine::Log::Error(engine::Format("ModelSetSystem: no set is of type {0} with shelf id {1}",
                                          ModelSetTypeName(setType), shelfId));
    return activeSet;
}

engine::Sequence ModelSetSystem::PreloadBakedStickers() {
    // A copy: the saved list may change while a load is awaited.
    std::vector<PlayerData::SavedSticker> stickers = PlayerData::Instance()->savedStickers.Value();
    for (const PlayerData::SavedSticker& sticker : stickers) {
        auto sprite = stickersCollection->GetSpriteByName(sticker.stickerName);
        auto texture = stickersCollection->GetSDFTextureByName(sticker.sdfTextureName);
        // A picture no longer listed has been reported by the lookup; there is nothing to load.
        if (!sprite.RuntimeKeyIsValid() || AddressablesUtility::IsLoaded(sprite)) continue;
        co_await AddressablesUtility::PreloadAssetAsync(sprite);
        // The distance-field texture may be absent, so it is tested before its key is read.
        if (texture && texture->RuntimeKeyIsValid() && !AddressablesUtility::IsLoaded(*texture))
            co_await AddressablesUtility::PreloadAssetAsync(*texture);
    }
}

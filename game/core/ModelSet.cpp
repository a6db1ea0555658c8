/*
 * Works out which toys of a set are collected, chooses the next one to give and records it in the
 * player's saved items. Collection state is not kept in the set: each query compares toy asset
 * names and the shelf id with the saved items. CheckForCurrentModelInfo has to choose a toy before
 * SaveActiveModel has anything to record.
 */
#include "game/core/ModelSet.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/DataAssetReader.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/phases/location/LocationModel.h"

using Code::Utility::AddressablesUtility;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative char values other
// than EOF.
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Gives 0 both when no toy is in play and when the toy has no LocationModel.
int LocationSpotOfToyInPlay() {
    LinkModel* toy = GameStash::linkModel.get();
    if (!toy) return 0;
    auto* location = toy->gameObject().GetComponent<LocationModel>();
    return location ? location->SpotNumber() : 0;
}

} // namespace

std::string ModelSet::FullTag() const { return ModelSetTypeName(setType); }

std::string ModelSet::FlowTag() const { return LowerCase(FullTag()).substr(0, 3) + (isReskin ? "_r" : ""); }

std::string ModelSet::LocalizationKey() const { return "set_" + LowerCase(FullTag()); }

// The copy points to the same ModelInfo objects, but its progress is counted under its own shelf
// id, so a toy collected on shelf 0 is still open on shelf 1.
std::shared_ptr<ModelSet> ModelSet::Clone(int shelfId) const {
    auto clone = std::make_shared<ModelSet>(*this);
    clone->shelfId = shelfId;
    clone->currentModelInfo = nullptr;
    return clone;
}

// Egg, shelf, foil materials and the reskin flag keep their defaults. The five toys are new blank
// objects, so editing them leaves the source set alone, while the epic chance data stays shared.
std::shared_ptr<ModelSet> ModelSet::UniqueClone() const {
    auto clone = std::make_shared<ModelSet>();
    clone->achieveLevel = achieveLevel;
    clone->shelfId = shelfId;
    clone->setType = setType;
    clone->epicChanceData = epicChanceData;
    clone->progressBackSprite = progressBackSprite;
    clone->progressForSprite = progressForSprite;
    for (int i = 0; i < 5; ++i) clone->modelInfos.push_back(std::make_shared<ModelInfo>());
    return clone;
}

bool ModelSet::IsCollected(const ModelInfo& model) const {
    std::string name = AddressablesUtility::GetName(model.prefab);
    const auto& items = PlayerData::Instance()->items.Value();
    return std::any_of(items.begin(), items.end(),
                       [&](const PlayerData::NewItem& item) { return item.name == name && item.shelfId == shelfId; });
}

// A set without toys counts as fully collected.
bool ModelSet::IsAllModelsAreGetted() const {
    return std::all_of(modelInfos.begin(), modelInfos.end(), [&](const auto& model) { return IsCollected(*model); });
}

int ModelSet::CountOfGettedModels() const {
    return static_cast<int>(
        std::count_if(modelInfos.begin(), modelInfos.end(), [&](const auto& model) { return IsCollected(*model); }));
}

std::shared_ptr<ModelInfo> ModelSet::CheckForCurrentModelInfo() {
    if (modelInfos.empty()) {
        engine::Log::Error("ModelSet " + FullTag() + " (shelf " + std::to_string(shelfId) + ") has no toys to give");
        return nullptr;
    }
    auto uncollected =
        std::find_if(modelInfos.begin(), modelInfos.end(), [&](const auto& model) { return !IsCollected(*model); });
    if (uncollected != modelInfos.end()) currentModelInfo = *uncollected;
    // Also replaces a chosen toy whose prefab key is invalid with the last toy, so the preload
    // below gets the best reference the set can offer.
    if (!currentModelInfo || !currentModelInfo->prefab.RuntimeKeyIsValid()) currentModelInfo = modelInfos.back();
    AddressablesUtility::PreloadAssetAsync(currentModelInfo->prefab);
    return currentModelInfo;
}

void ModelSet::SaveActiveModel() {
    if (!currentModelInfo) return;
    PlayerData::NewItem item(AddressablesUtility::GetName(currentModelInfo->prefab), true, setType, shelfId);
    item.locationSpot = LocationSpotOfToyInPlay();
    auto& items = PlayerData::Instance()->items;
    bool saved = std::any_of(items.Value().begin(), items.Value().end(), [&](const PlayerData::NewItem& each) {
        return each.name == item.name && each.shelfId == item.shelfId;
    });
    // The name and shelf pair stays unique in the saved items; a toy given again keeps its first
    // entry, including the room spot recorded then.
    if (saved) return;
    items.EditValue().push_back(item);
    items.Save();
    engine::Log::Info(item.name + " saved!");
}

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ModelSet& set) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "achieveLevel", set.achieveLevel);
    reader.Member(json, "shelfId", set.shelfId);
    reader.Member(json, "setType", set.setType);
    reader.Member(json, "isReskin", set.isReskin);
    reader.Member(json, "eggPrefab", set.eggPrefab);
    reader.Member(json, "shelfPrefab", set.shelfPrefab);
    reader.Member(json, "foilMaterials", set.foilMaterials);
    reader.Member(json, "epicChanceData", set.epicChanceData);
    reader.Member(json, "progressBackSprite", set.progressBackSprite);
    reader.Member(json, "progressForSprite", set.progressForSprite);
    reader.Member(json, "modelInfos", set.modelInfos);
    return true;
}

#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReference.h"
#include "engine/core/ObjectTemplate.h"
#include "game/core/EpicChanceData.h"
#include "game/core/ModelInfo.h"
#include "game/core/ModelSetType.h"

namespace engine {
class Material;
class Sprite;
} // namespace engine

class DataAssetReader;

// One collectible set: its theme, the level it unlocks at, its egg, shelf, foil materials, epic
// chances, progress pictures and toys. A toy counts as collected when the saved items hold one
// of its asset name under the set's shelf id.
class ModelSet {
public:
    // The toy of the current level, as CheckForCurrentModelInfo chose it.
    const std::shared_ptr<ModelInfo>& CurrentModelInfo() const { return currentModelInfo; }
    std::string FullTag() const;
    // The theme's first three letters, lower case, with "_r" for a reskin set.
    std::string FlowTag() const;
    std::string LocalizationKey() const;

    // The same set under another shelf id, sharing its toys; no current toy.
    std::shared_ptr<ModelSet> Clone(int shelfId) const;
    std::shared_ptr<ModelSet> UniqueClone() const;

    bool IsAllModelsAreGetted() const;
    int CountOfGettedModels() const;
    // The first toy not collected yet; when every toy is, the one chosen before, else the
    // last. Starts loading it. None, with an error, for a set without toys.
    std::shared_ptr<ModelInfo> CheckForCurrentModelInfo();
    // Records the current toy as collected, with the room spot it was put in.
    void SaveActiveModel();

    int achieveLevel = 0;
    int shelfId = 0;
    ModelSetType setType = Monsters;
    bool isReskin = false;
    engine::AssetReferenceT<engine::ObjectTemplate> eggPrefab;
    engine::AssetReferenceT<engine::ObjectTemplate> shelfPrefab;
    std::vector<engine::AssetReferenceT<engine::Material>> foilMaterials;
    std::shared_ptr<EpicChanceData> epicChanceData;
    engine::AssetReferenceT<engine::Sprite> progressBackSprite;
    engine::AssetReferenceT<engine::Sprite> progressForSprite;
    std::vector<std::shared_ptr<ModelInfo>> modelInfos;

private:
    bool IsCollected(const ModelInfo& model) const;

    std::shared_ptr<ModelInfo> currentModelInfo;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ModelSet& set);

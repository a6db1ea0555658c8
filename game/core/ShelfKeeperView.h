#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReference.h"
#include "engine/core/ObjectTemplate.h"

namespace engine {
class Material;
class Sprite;
} // namespace engine

class DataAssetReader;

// How one shelf keeper looks: its name, the picture shown when it opens, its room, its shelf
// and the material of the toy silhouettes.
class ShelfKeeperView {
public:
    std::string LocalozationKeyKeeper() const { return "keeper_" + keeperName; }
    std::string LocalozationKeyUI() const { return "keeper_ui_" + keeperName; }

    std::string keeperName;
    engine::AssetReferenceT<engine::Sprite> unlockSprite;
    engine::AssetReferenceT<engine::ObjectTemplate> setRoomPrefab;
    engine::AssetReferenceT<engine::ObjectTemplate> shelfObjectPrefab;
    engine::AssetReferenceT<engine::Material> projectionMaterial;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ShelfKeeperView& view);

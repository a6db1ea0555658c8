#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReference.h"

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

class DataAssetReader;

// Every sticker picture and every distance-field map of the epic stickers, found by asset name
// once PrepareRawData has run: saved stickers name their pictures and maps so.
class StickersCollectionData {
public:
    // The first of several references with one name wins; running it again adds nothing.
    void PrepareRawData();
    // An empty reference, with an error, for a name no sticker picture has (a saved sticker
    // whose picture is no longer listed).
    engine::AssetReferenceT<engine::Sprite> GetSpriteByName(const std::string& spriteName) const;
    // None for an empty name or one that no map has.
    std::optional<engine::AssetReferenceT<engine::Texture2D>> GetSDFTextureByName(const std::string& textureName) const;

    std::vector<engine::AssetReferenceT<engine::Sprite>> stickerSprites;
    std::vector<engine::AssetReferenceT<engine::Texture2D>> epicSDFs;

private:
    std::unordered_map<std::string, engine::AssetReferenceT<engine::Sprite>> spritesByName;
    std::unordered_map<std::string, engine::AssetReferenceT<engine::Texture2D>> sdfTexturesByName;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, StickersCollectionData& collection);

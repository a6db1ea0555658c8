#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReference.h"

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

class DataAssetReader;

// One sticker of a sticker set: its picture and, for a glittering one, its glitter map (unset
// for the others).
class StickerInfo {
public:
    engine::AssetReferenceT<engine::Sprite> sprite;
    engine::AssetReferenceT<engine::Texture2D> glitterMap;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, StickerInfo& sticker);

#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReference.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

class DataAssetReader;

// One sticker of a sticker set: its picture and, for a glittering one, its glitter map (unset
// for the others), with how it sits on the toy and how its outlines are drawn.
class StickerInfo {
public:
    engine::AssetReferenceT<engine::Sprite> sprite;
    engine::AssetReferenceT<engine::Texture2D> glitterMap;
    // Unit scale unless set: a set file that names only the picture still gets a visible sticker.
    engine::Vector3 scale = engine::Vector3::one();
    engine::Vector3 angleOffset{};
    // An animated sheet: the set's epic sticker.
    bool isFlipBook = false;
    // Columns (x) and rows (y) of the sheet.
    engine::Vector2 flipBookScale{1, 1};
    float flipSpeed = 25;
    float textureScale = 1;
    float uiSpriteScale = 1;
    engine::Vector3 glitteryOutline{0.7f, 0, 0};
    engine::Vector3 outerOutline{0.75f, 0.02f, 0};
    engine::Vector3 innerOutline{};
    engine::Color innerOutlineColor = engine::Color::white();
    std::string rewardKey = "sticker_";

    // Width over height; 1 for a flat height, which would have no aspect.
    float AspectX() const { return scale.y != 0 ? scale.x / scale.y : 1.0f; }
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, StickerInfo& sticker);

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/IDatabaseStorable.h"
#include "game/phases/assembly/StickerInfo.h"

class DataAssetReader;

// One sticker set: the stickers a level's sticker tray can offer.
class StickerSetData : public IDatabaseStorable {
public:
    // The asset's name, given by its loader.
    std::string name;
    std::vector<StickerInfo> stickerInfos;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, StickerSetData& stickerSet);

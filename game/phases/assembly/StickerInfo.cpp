#include "game/phases/assembly/StickerInfo.h"

#include "game/core/DataAssetReader.h"

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, StickerInfo& sticker) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "sprite", sticker.sprite);
    reader.Member(json, "glitterMap", sticker.glitterMap);
    return true;
}

/*
 * Reads a sticker set's list from a JSON object; the name is not touched here.
 */
#include "game/phases/assembly/StickerSetData.h"

#include "game/core/DataAssetReader.h"

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, StickerSetData& stickerSet) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "stickerInfos", stickerSet.stickerInfos);
    return true;
}

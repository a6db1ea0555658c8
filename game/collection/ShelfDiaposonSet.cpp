/*
 * Reads a set range from JSON; a value that fails ExpectObject returns false and leaves the range
 * unchanged.
 */
#include "game/collection/ShelfDiaposonSet.h"

#include "game/core/DataAssetReader.h"

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ShelfDiaposonSet& range) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "startId", range.startId);
    reader.Member(json, "endId", range.endId);
    return true;
}

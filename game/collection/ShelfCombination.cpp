#include "game/collection/ShelfCombination.h"

#include "game/core/DataAssetReader.h"

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ShelfDiaposonSet& range) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "startId", range.startId);
    reader.Member(json, "endId", range.endId);
    return true;
}

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ShelfCombination& combination) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "diaposons", combination.diaposons);
    return true;
}

/*
 * Reads a combination from JSON by handing its one member, the range list, to the reader.
 */
#include "game/collection/ShelfCombination.h"

#include "game/core/DataAssetReader.h"

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ShelfCombination& combination) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "diaposons", combination.diaposons);
    return true;
}

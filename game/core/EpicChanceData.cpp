/*
 * Fills both chance lists from one JSON node; if ExpectObject turns it down, neither list is
 * touched.
 */
#include "game/core/EpicChanceData.h"

#include "game/core/DataAssetReader.h"

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, EpicChanceData& chances) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "startChances", chances.startChances);
    reader.Member(json, "chanceSteps", chances.chanceSteps);
    return true;
}

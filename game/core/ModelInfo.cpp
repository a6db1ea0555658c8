/*
 * Fills one toy's fields from JSON, returning false only when the value is not an object.
 */
#include "game/core/ModelInfo.h"

#include "game/core/DataAssetReader.h"

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ModelInfo& model) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "prefab", model.prefab);
    reader.Member(json, "isEpic", model.isEpic);
    return true;
}

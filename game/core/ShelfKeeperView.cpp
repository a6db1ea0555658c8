/*
 * Fills a ShelfKeeperView from JSON through the reader, one member at a time; a value that is not
 * an object gives false and leaves the view untouched.
 */
#include "game/core/ShelfKeeperView.h"

#include "game/core/DataAssetReader.h"

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ShelfKeeperView& view) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "keeperName", view.keeperName);
    reader.Member(json, "unlockSprite", view.unlockSprite);
    reader.Member(json, "setRoomPrefab", view.setRoomPrefab);
    reader.Member(json, "shelfObjectPrefab", view.shelfObjectPrefab);
    reader.Member(json, "projectionMaterial", view.projectionMaterial);
    return true;
}

/*
 * Fills a StickerInfo from a JSON object, one named member for each field read. The return value
 * tells only whether the JSON was an object, not how the single members fared.
 */
#include "game/phases/assembly/StickerInfo.h"

#include "game/core/DataAssetReader.h"

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, StickerInfo& sticker) {
    if (!reader.ExpectObject(json)) return false;
    // The string is the key in the data: renaming a field here leaves existing set files
    // unchanged, so the key must stay as they spell it.
    reader.Member(json, "sprite", sticker.sprite);
    reader.Member(json, "glitterMap", sticker.glitterMap);
    reader.Member(json, "scale", sticker.scale);
    reader.Member(json, "angleOffset", sticker.angleOffset);
    reader.Member(json, "isFlipBook", sticker.isFlipBook);
    reader.Member(json, "flipBookScale", sticker.flipBookScale);
    reader.Member(json, "flipSpeed", sticker.flipSpeed);
    reader.Member(json, "textureScale", sticker.textureScale);
    reader.Member(json, "uiSpriteScale", sticker.uiSpriteScale);
    reader.Member(json, "glitteryOutline", sticker.glitteryOutline);
    reader.Member(json, "outerOutline", sticker.outerOutline);
    reader.Member(json, "innerOutline", sticker.innerOutline);
    reader.Member(json, "innerOutlineColor", sticker.innerOutlineColor);
    reader.Member(json, "rewardKey", sticker.rewardKey);
    return true;
}

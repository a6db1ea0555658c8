/*
 * Reads two lists of asset references from JSON and indexes them by asset name. ReadDataAsset
 * fills the lists alone, so PrepareRawData has to run after it; until then the maps are empty and
 * no name is found.
 */
#include "game/core/StickersCollectionData.h"

#include "engine/log/Log.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/DataAssetReader.h"

using Code::Utility::AddressablesUtility;

namespace {

template <typename T>
void AddByName(const std::vector<engine::AssetReferenceT<T>>& references,
               std::unordered_map<std::string, engine::AssetReferenceT<T>>& byName) {
    // An existing entry is not overwritten: after a list changes, another run adds its new names
    // but keeps the old references.
    for (const auto& reference : references) byName.emplace(AddressablesUtility::GetName(reference), reference);
}

} // namespace

void StickersCollectionData::PrepareRawData() {
    AddByName(stickerSprites, spritesByName);
    AddByName(epicSDFs, sdfTexturesByName);
}

engine::AssetReferenceT<engine::Sprite> StickersCollectionData::GetSpriteByName(const std::string& spriteName) const {
    auto found = spritesByName.find(spriteName);
    if (found != spritesByName.end()) return found->second;
    engine::Log::Error("StickersCollectionData: no sticker picture is named \"" + spriteName + "\"");
    return {};
}

std::optional<engine::AssetReferenceT<engine::Texture2D>> StickersCollectionData::GetSDFTextureByName(
    const std::string& textureName) const {
    // A sticker may have no map, so unlike a missing picture this is not logged.
    if (textureName.empty()) return std::nullopt;
    auto found = sdfTexturesByName.find(textureName);
    if (found == sdfTexturesByName.end()) return std::nullopt;
    return found->second;
}

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, StickersCollectionData& collection) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "stickerSprites", collection.stickerSprites);
    reader.Member(json, "epicSDFs", collection.epicSDFs);
    return true;
}

#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/AssetCatalog.h"

// Asset names by GUID: the names the saved progress and the analytics give toys and stickers.
class StaticCatalogData {
public:
    // From GUID text, as 32 lowercase hex digits, to asset name.
    using CatalogDictionary = std::unordered_map<std::string, std::string>;

    // Names every asset of the engine's catalogue.
    static std::shared_ptr<StaticCatalogData> FromAssetCatalog(const engine::AssetCatalog& catalog);

    // The name, or the empty text with an error when the GUID is not catalogued. Either form of
    // a GUID (compact or hyphenated, any case) finds its asset.
    std::string GetNameFromGUID(const std::string& guid) const;

private:
    CatalogDictionary _catalog;
};

/*
 * Copies the engine's asset catalogue into a map once, then answers name lookups from that copy.
 */
#include "game/core/StaticCatalogData.h"

#include "engine/assets/AssetReference.h"
#include "engine/log/Log.h"

std::shared_ptr<StaticCatalogData> StaticCatalogData::FromAssetCatalog(const engine::AssetCatalog& catalog) {
    auto data = std::make_shared<StaticCatalogData>();
    // For a repeated GUID, emplace keeps the first name.
    catalog.ForEach([&](const engine::AssetEntry& entry) { data->_catalog.emplace(entry.guid, entry.name); });
    return data;
}

std::string StaticCatalogData::GetNameFromGUID(const std::string& guid) const {
    // Parsing brings both written forms to the map's compact key; unreadable text ends in the same
    // error as an unknown GUID.
    auto parsed = engine::AssetReference::ParseGuid(guid);
    if (parsed) {
        if (auto found = _catalog.find(parsed->ToCompactString()); found != _catalog.end()) return found->second;
    }
    engine::Log::Error("Addressable object with guid: " + guid + ", not found");
    return {};
}

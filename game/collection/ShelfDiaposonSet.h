#pragma once

#include <nlohmann/json.hpp>

class DataAssetReader;

// A range of the set list, [startId, endId).
struct ShelfDiaposonSet {
    int startId = 0;
    int endId = 0;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ShelfDiaposonSet& range);

#pragma once

#include <vector>

#include <nlohmann/json.hpp>

class DataAssetReader;

// A range of the set list, [startId, endId).
struct ShelfDiaposonSet {
    int startId = 0;
    int endId = 0;
};

// The set ranges one pass of the endless extension copies.
class ShelfCombination {
public:
    std::vector<ShelfDiaposonSet> diaposons;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ShelfDiaposonSet& range);
bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ShelfCombination& combination);

#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "game/collection/ShelfDiaposonSet.h"

class DataAssetReader;

// The set ranges one pass of the endless extension copies, each with the next shelf id.
class ShelfCombination {
public:
    std::vector<ShelfDiaposonSet> diaposons;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ShelfCombination& combination);

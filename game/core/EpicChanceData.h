#pragma once

#include <vector>

#include <nlohmann/json.hpp>

class DataAssetReader;

// The chance table of a set's epic toys; the choice step works out each offered egg's chance
// from it.
class EpicChanceData {
public:
    std::vector<float> startChances;
    std::vector<float> chanceSteps;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, EpicChanceData& chances);

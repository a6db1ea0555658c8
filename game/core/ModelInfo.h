/*
 * Describes one toy by its prefab reference and epic flag, and declares the function that reads it
 * from JSON.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReference.h"
#include "engine/core/ObjectTemplate.h"

class DataAssetReader;

// One toy of a model set.
class ModelInfo {
public:
    engine::AssetReferenceT<engine::ObjectTemplate> prefab;
    bool isEpic = false;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ModelInfo& model);

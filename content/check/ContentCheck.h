#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "game/core/ModelSetData.h"

// What start-up checks of the shipped content: every problem is logged as an error naming what
// is wrong, and returned; none stops the game, which goes on with what it has.
class ContentCheck {
public:
    // Content's object templates against the catalogue, both ways: a template without an entry
    // (nothing could load it) and an entry naming no registered template.
    static std::vector<std::string> CheckTemplates(const engine::AssetCatalog& catalog);
    // Every asset the collection refers to that the catalogue lacks, and every set without toys.
    static std::vector<std::string> CheckCollection(const ModelSetData& collection, const engine::AssetCatalog& catalog);
};

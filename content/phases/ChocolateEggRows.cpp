/*
 * Builds the egg rows afresh on each call, waiting on two asset loads: the shell that all rows
 * share, and the collection whose sets supply the types.
 */
#include "content/phases/ChocolateEggRows.h"

#include <memory>

#include "content/scene/StartupContent.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetData.h"

namespace {
constexpr const char* kShell = "ChocolateShell";
}

std::vector<ChocolateEggSet> ChocolateEggRows::All() {
    auto& assets = engine::Scene::Current().System<engine::AssetSystem>();
    std::shared_ptr<engine::ObjectTemplate> shell = assets.LoadAsync<engine::ObjectTemplate>(kShell).WaitForCompletion();
    std::vector<ChocolateEggSet> rows{{Monsters, shell, 1, engine::Vector3::zero()}};
    // If the collection fails to load, the Monsters row is still returned alone; null entries in
    // the list are skipped.
    if (auto collection = assets.LoadAsync<ModelSetData>(StartupContent::kModelSetData).WaitForCompletion())
        for (const auto& set : collection->modelSetList)
            if (set) rows.push_back({set->setType, shell, 1, engine::Vector3::zero()});
    return rows;
}

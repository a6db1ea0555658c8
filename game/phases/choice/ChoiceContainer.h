#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/sequence/Sequence.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetType.h"

namespace engine {
class Transform;
}
class Egg;
class ModelSetData;
class ModelSetSystem;

// The egg heap of the choice step: one egg for every toy still missing from each open set, the
// eggs of a just-unlocked set dropping in from above, each with its epic chance.
class ChoiceContainer : public engine::Behaviour {
public:
    using ModelSetList = std::vector<std::shared_ptr<ModelSet>>;

    static constexpr float kNewEggsDelay = 0.6f;
    static constexpr float kNewEggGrowDuration = 0.2f;
    static constexpr float kNewEggsDragTime = 1;
    static constexpr float kNewEggsDrag = 1;

    engine::Ref<engine::Transform> eggSpawnPoint;
    float spawnRadius = 1;
    engine::Ref<engine::Transform> eggSpawnPointNew;
    float spawnRadiusNewEggs = 1;
    float newEggsDropForce = 1;
    ModelSetType newSetTypeEditor = Monsters;
    std::vector<engine::Ref<Egg>> eggs;
    engine::Ref<ModelSetSystem> modelSetSystem;
    std::shared_ptr<::ModelSetData> modelSetData;
    // The collection's own list, shared, not a copy.
    std::shared_ptr<ModelSetList> modelSets;
    std::vector<ModelSetType> setTypes;

    void InitializeEggs();
    void HandleEggsFromType(ModelSetType modelSetType, int countOfOpenedSet, int shelfId);
    engine::Sequence DelayedSpawnNewEggs(std::shared_ptr<ModelSet> set);
    void ClearIfAllGetted();
    void HideEggs();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool IsNewSet(const ModelSet& set, ModelSetType newSetType, const std::shared_ptr<ModelSet>& newSet) const;
    void SpawnEggsOfSet(const ModelSet& set, int count);
    // Made at `position`, a child of the container, turned at random; null, with an error, when
    // the template has no Egg or its set type and shelf id name no set of the collection.
    Egg* CreateEgg(const engine::ObjectTemplate& eggTemplate, engine::Vector3 position, std::optional<int> shelfId);
    void RecordSetTypes();
    bool HasSet(ModelSetType type, int shelfId) const;
};

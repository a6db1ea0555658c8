/*
 * Fills the choice heap with eggs when the container is created. OnCreate takes the collection's
 * sets, and InitializeEggs sorts the open ones: a just-unlocked set goes to the
 * DelayedSpawnNewEggs sequence, while the others get one egg per missing model straight away. Both
 * paths make eggs through CreateEgg, store them in the shared eggs list and then call
 * HandleEggsFromType, which finds a set's eggs in that list to give them their epic chance. The
 * unlock travels through GameStash, so it has to be written before InitializeEggs and cleared
 * after it.
 */
#include "game/phases/choice/ChoiceContainer.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sequence/Awaitables.h"
#include "engine/tween/Tweens.h"
#include "game/collection/ShelvesContainer.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/interface/Moravel.h"
#include "game/phases/choice/Egg.h"

using Code::Utility::AddressablesUtility;

namespace {

engine::Quaternion RandomRotation() {
    const float x = engine::Random::Range(-180.0f, 180.0f);
    const float y = engine::Random::Range(-180.0f, 180.0f);
    const float z = engine::Random::Range(-180.0f, 180.0f);
    return engine::Quaternion::Euler(x, y, z);
}

// Names a set in log lines by both type and shelf id, since the type alone may be shared by
// several sets.
std::string SetName(ModelSetType type, int shelfId) {
    return ModelSetTypeName(type) + " (shelf " + std::to_string(shelfId) + ")";
}

} // namespace

void ChoiceContainer::OnCreate() {
    modelSetSystem = ModelSetSystem::Instance();
    modelSetData = modelSetSystem->ModelSetData();
    // Aliasing pointer: it points at the list inside modelSetData but shares ownership of the
    // whole object, so the list can't outlive or lose its owner.
    modelSets = std::shared_ptr<ModelSetList>(modelSetData, &modelSetData->modelSetList);
    if (Moravel::gameConfig().endlessGame != 0) {
        // The update comes before RecordSetTypes, so the recorded types match the list as it
        // stands afterwards.
        modelSetData->UpdateForRandomFlow();
        RecordSetTypes();
    } else {
        RecordSetTypes();
        // Needs setTypes already filled, because it picks the first of them, and must run before
        // InitializeEggs, which reads the set type it may store.
        ClearIfAllGetted();
    }
    InitializeEggs();
}

// By now InitializeEggs has read the unlock, so exactly one choice step consumes it.
void ChoiceContainer::OnStart() { HideEggs(); }

// Keeps list order and duplicates: one entry per set, not one per distinct type.
void ChoiceContainer::RecordSetTypes() {
    setTypes.clear();
    for (const auto& set : *modelSets) setTypes.push_back(set->setType);
}

// Does nothing until the whole collection is complete. Only the type is stashed, not the set; that
// is enough here because this runs with endlessGame at 0, where IsNewSet goes by type alone.
void ChoiceContainer::ClearIfAllGetted() {
    if (!modelSetData->IsAllModelsAreGetted()) return;
    modelSetData->ClearSavedData();
    // The collection starts over with its first set dropping in as if just unlocked.
    if (!setTypes.empty()) GameStash::newSetType = setTypes.front();
}

// Clears the stashed unlock only; the eggs already in the heap stay as they are.
void ChoiceContainer::HideEggs() {
    GameStash::newSetType = Unknown;
    GameStash::newSet = nullptr;
}

void ChoiceContainer::InitializeEggs() {
    eggs.clear();
    const int level = PlayerData::Instance()->level.Value();
    engine::Log::Info("currentLevelNumber = " + std::to_string(level));
    // Both values are read once up front, so the whole loop judges the sets against the same
    // unlock.
    const ModelSetType newSetType = GameStash::newSetType;
    const std::shared_ptr<ModelSet> newSet = GameStash::newSet;
    // Copies the list of pointers, not the sets, so the loop's iterators don't depend on the
    // shared list staying unchanged.
    const ModelSetList sets = *modelSets;
    for (const auto& set : sets) {
        // A set opens at its own level: with achieveLevel 5 it is skipped at level 4 and gets its
        // eggs at level 5.
        if (set->achieveLevel > level) continue;
        if (IsNewSet(*set, newSetType, newSet)) {
            // The sequence spawns the eggs and sets their chances itself, so the steps below must
            // not run for this set or it would get a second heap.
            StartSequence(DelayedSpawnNewEggs(set));
            continue;
        }
        const int collected = set->CountOfGettedModels();
        // A set of 9 models with 3 collected puts 6 eggs in the heap; a finished set puts none.
        const int missing = static_cast<int>(set->modelInfos.size()) - collected;
        if (missing > 0) SpawnEggsOfSet(*set, missing);
        // Has to follow the spawning, as it only reaches eggs already in the list.
        HandleEggsFromType(set->setType, collected, set->shelfId);
    }
}

bool ChoiceContainer::IsNewSet(const ModelSet& set, ModelSetType newSetType, const std::shared_ptr<ModelSet>& newSet) const {
    if (set.setType != newSetType) return false;
    // Endless play repeats set types under other shelf ids; only the unlocked copy drops in.
    if (Moravel::gameConfig().endlessGame != 1) return true;
    // With no stashed set nothing counts as new, and a set of the matching type gets ordinary heap
    // eggs.
    return newSet && set.shelfId == newSet->shelfId;
}

void ChoiceContainer::SpawnEggsOfSet(const ModelSet& set, int count) {
    const bool endless = Moravel::gameConfig().endlessGame == 1;
    std::shared_ptr<engine::ObjectTemplate> eggTemplate;
    for (int i = 0; i < count; ++i) {
        // Outside endless play the template is fetched once and reused for the set's remaining
        // eggs. In endless play it is looked up again for each egg.
        if (!eggTemplate || endless) {
            eggTemplate = AddressablesUtility::GetPreloadedAsset(set.eggPrefab);
            // Endless play falls back to a load that holds up the caller until it finishes;
            // otherwise an asset not yet preloaded ends in the error below.
            if (!eggTemplate && endless) eggTemplate = AddressablesUtility::PreloadAssetAsync(set.eggPrefab).WaitForCompletion();
        }
        if (!eggTemplate || !*eggTemplate) {
            engine::Log::Error(gameObject().name() + ": the egg of " + SetName(set.setType, set.shelfId) +
                               " could not be loaded; the set shows no eggs");
            return;
        }
        // Without a spawn point the heap gathers round the container itself.
        const engine::Vector3 centre = eggSpawnPoint ? eggSpawnPoint->position() : transform().position();
        // Only endless play overrides the shelf id; elsewhere the egg keeps the one its template
        // carries, and HandleEggsFromType matches on that id.
        Egg* egg = CreateEgg(*eggTemplate, centre + engine::Random::insideUnitSphere() * spawnRadius,
                             endless ? std::optional<int>(set.shelfId) : std::nullopt);
        if (egg) eggs.emplace_back(egg);
    }
}

Egg* ChoiceContainer::CreateEgg(const engine::ObjectTemplate& eggTemplate, engine::Vector3 position, std::optional<int> shelfId) {
    engine::GameObject& object = engine::Instantiate(eggTemplate, position, RandomRotation(), &transform());
    Egg* egg = object.GetComponent<Egg>();
    // Set before the HasSet check below, so the check sees the id the egg will really use.
    if (egg && shelfId) egg->shelfId = *shelfId;
    std::string fault;
    if (!egg) fault = " has no Egg on its root";
    else if (!HasSet(egg->setType, egg->shelfId))
        fault = " names " + SetName(egg->setType, egg->shelfId) + ", which is no set of the collection";
    if (fault.empty()) return egg;
    // Such an egg could be chosen, and the level would go on without a set.
    engine::Log::Error(gameObject().name() + ": the egg " + eggTemplate.name + fault + "; it is left out");
    // Switched off first, so the egg is out of the heap even if its destruction takes effect
    // later.
    object.SetActive(false);
    engine::Destroy(object);
    return nullptr;
}

bool ChoiceContainer::HasSet(ModelSetType type, int shelfId) const {
    for (const auto& set : modelSetData->modelSetList)
        if (set->setType == type && set->shelfId == shelfId) return true;
    return false;
}

// Gives the n-th egg of a set startChances[collected + n] + chanceSteps[n] * collected. With 2
// collected, starts 5, 10, 15, 20 and steps 1, 2, the first egg gets 15 + 1 * 2 = 17 and the
// second 20 + 2 * 2 = 24. An unknown set changes nothing.
void ChoiceContainer::HandleEggsFromType(ModelSetType modelSetType, int countOfOpenedSet, int shelfId) {
    std::shared_ptr<ModelSet> set;
    for (const auto& candidate : modelSetData->modelSetList) {
        if (candidate->setType == modelSetType && candidate->shelfId == shelfId) {
            set = candidate;
            break;
        }
    }
    if (!set) return;
    static const EpicChanceData kNoChances;
    // A set without chance data uses the empty tables, so each of its eggs gets 0 and the error
    // below is logged.
    const EpicChanceData& chances = set->epicChanceData ? *set->epicChanceData : kNoChances;
    // Short tables are bad data; the missing entries count as 0 rather than reading past the end.
    bool tooShort = false;
    const auto entry = [&tooShort](const std::vector<float>& values, size_t index) {
        if (index < values.size()) return values[index];
        tooShort = true;
        return 0.0f;
    };
    size_t i = 0;
    for (const auto& egg : eggs) {
        // The index i counts only this set's eggs, so eggs of other sets in between don't shift
        // the table entries.
        if (!egg || egg->setType != modelSetType || egg->shelfId != shelfId) continue;
        const float start = entry(chances.startChances, static_cast<size_t>(countOfOpenedSet) + i);
        const float step = entry(chances.chanceSteps, i);
        egg->epicPercent = start + step * static_cast<float>(countOfOpenedSet);
        ++i;
    }
    if (tooShort)
        engine::Log::Error(gameObject().name() + ": the epic chances of " + SetName(modelSetType, shelfId) +
                           " are too short for its " + std::to_string(i) + " eggs; the missing entries count as 0");
}

// Takes the shared pointer by value: the sequence keeps its own share, so the set stays alive
// across the waits.
engine::Sequence ChoiceContainer::DelayedSpawnNewEggs(std::shared_ptr<ModelSet> set) {
    if (!AddressablesUtility::IsLoaded(set->eggPrefab)) co_await AddressablesUtility::WaitForPreload(set->eggPrefab);
    const std::shared_ptr<engine::ObjectTemplate> eggTemplate = AddressablesUtility::GetPreloadedAsset(set->eggPrefab);
    if (!eggTemplate || !*eggTemplate) {
        engine::Log::Error(gameObject().name() + ": the egg of the new set " + SetName(set->setType, set->shelfId) +
                           " could not be loaded; it drops no eggs");
        co_return;
    }
    co_await engine::Wait(kNewEggsDelay);
    std::vector<engine::Ref<Egg>> dropped;
    // Hold the drag found on the last egg with a rigid body. One pair serves for all, since every
    // egg here comes from the same template.
    float drag = 0;
    float angularDrag = 0;
    const engine::Vector3 centre = eggSpawnPointNew ? eggSpawnPointNew->position() : transform().position();
    for (size_t model = 0; model < set->modelInfos.size(); ++model) {
        const engine::Vector2 spot = engine::Random::insideUnitCircle() * spawnRadiusNewEggs;
        // The circle's y becomes the world z, which spreads the eggs over a flat disc at the
        // height of the centre.
        Egg* egg = CreateEgg(*eggTemplate, centre + engine::Vector3(spot.x, 0, spot.y), set->shelfId);
        if (!egg) continue;
        // Starts at nothing and is tweened up to full size, so the egg grows as it falls instead
        // of popping in.
        egg->transform().SetLocalScale(engine::Vector3::zero());
        engine::Tweens::Scale(egg->transform(), 1, kNewEggGrowDuration);
        if (engine::Rigidbody* body = egg->RigidBody()) {
            drag = body->drag();
            angularDrag = body->angularDrag();
            // The raised drag brakes the downward impulse below; the values read just above are
            // put back after the wait.
            body->SetDrag(kNewEggsDrag);
            body->SetAngularDrag(kNewEggsDrag);
            body->AddForce(engine::Vector3::down() * newEggsDropForce, engine::ForceMode::Impulse);
        }
        eggs.emplace_back(egg);
        dropped.emplace_back(egg);
    }
    ShelvesContainer::Instance()->StartUpdatingKeepers();
    co_await engine::Wait(kNewEggsDragTime);
    for (const auto& egg : dropped) {
        // An egg may have gone during the wait, so each reference is tested again before use.
        engine::Rigidbody* body = egg ? egg->RigidBody() : nullptr;
        if (!body) continue;
        body->SetDrag(drag);
        body->SetAngularDrag(angularDrag);
    }
    // None of a new set's models counts as collected, so each egg gets its plain start chance: the
    // step is multiplied by 0.
    HandleEggsFromType(set->setType, 0, set->shelfId);
}

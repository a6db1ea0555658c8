/*
 * Builds the main scene, then removes the choice, foil and crash phases from every level in the
 * shared database. A behaviour added to the scene does the removed choice's part by writing a set
 * into GameStash on each update.
 */
#include "tests/finish/FinishShotScene.h"

#include <algorithm>

#include "content/scene/MainScene.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/Database.h"
#include "game/core/GameStash.h"
#include "game/core/LevelPhase.h"
#include "game/core/LevelsDatabase.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"

namespace {

// Stands in for the choice: the stash holds the level's set from before its capsule opens.
class LevelSetChooser : public engine::Behaviour {
protected:
    void OnUpdate() override {
        const auto& data = ModelSetSystem::Instance()->ModelSetData();
        if (!data || data->modelSetList.empty()) return;
        const auto& sets = data->modelSetList;
        // Levels past the end of the list wrap round: with 4 sets, level 5 gives (5 - 1) % 4 = 0,
        // the first set again. The max turns level 0 or below into index 0 before the cast to
        // unsigned.
        const size_t index = static_cast<size_t>(std::max(PlayerData::Instance()->level.Value() - 1, 0)) % sets.size();
        GameStash::set = sets[index];
    }
};

void KeepStepsFromTheCapsuleOn() {
    for (const auto& level : Database::Instance()->DatabaseCollection()->levelDatabase->Datas())
        std::erase_if(level->levelPhases, [](const auto& phase) {
            return dynamic_cast<const ChoiceLevelPhase*>(phase.get()) || dynamic_cast<const FoilLevelPhase*>(phase.get()) ||
                   dynamic_cast<const CrashLevelPhase*>(phase.get());
        });
}

} // namespace

void FinishShotScene::Build() {
    MainScene::Build();
    KeepStepsFromTheCapsuleOn();
    engine::GameObject::Create("LevelSetChooser").AddComponent<LevelSetChooser>();
}

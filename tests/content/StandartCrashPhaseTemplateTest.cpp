#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/phases/StandartCrashPhaseTemplate.h"
#include "content/scene/MainScene.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/core/LevelPhase.h"
#include "game/core/ModelSetSystem.h"
#include "game/phases/crash/CrashPhase.h"
#include "game/phases/crash/EggPart.h"
#include "game/phases/crash/StandartCrashPhase.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kScene = 71;

// The crash step's templates in the main scene, as the level builds them.
class StandartCrashPhaseTemplateTest : public gametest::GameTest {
protected:
    StandartCrashPhaseTemplateTest() {
        engine::RegisterEngineAssetLoaders();
        engine::Scene::RegisterScene(kScene, MainScene::Build);
        EXPECT_TRUE(world.scene().LoadSceneNow(kScene));
    }

    static std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name) {
        return engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<engine::ObjectTemplate>(name).WaitForCompletion();
    }

    // The variant played as the dispatcher plays it, its mallet in at the show point.
    StandartCrashPhase& Played() {
        engine::GameObject& object = engine::Instantiate(*Template("StandartCrashPhase"));
        auto* variant = object.GetComponent<StandartCrashPhase>();
        variant->Initialize(CrashLevelPhase());
        variant->Play();
        world.StepSeconds(0.6);
        return *variant;
    }
};

TEST_F(StandartCrashPhaseTemplateTest, EverySetOfTheCollectionGetsTheStandardVariantAndTheChocolateShell) {
    engine::GameObject& dispatcherObject = engine::Instantiate(*Template("CrashPhase"));
    auto* dispatcher = dispatcherObject.GetComponent<CrashPhase>();
    ASSERT_NE(dispatcher, nullptr);
    ASSERT_NE(dispatcher->phaseData, nullptr);
    EXPECT_EQ(dispatcher->defaultSetType, Heroes);
    EXPECT_EQ(dispatcher->phaseData, ModelSetSystem::Instance()->crashPhaseData) << "the registry start-up preloads from";

    engine::GameObject& variantObject = engine::Instantiate(*Template("StandartCrashPhase"));
    const auto& shells = variantObject.GetComponent<StandartCrashPhase>()->chocolateEggSets;
    std::set<ModelSetType> types;
    for (const auto& set : ModelSetSystem::Instance()->ModelSetData()->modelSetList) types.insert(set->setType);
    ASSERT_GT(types.size(), 1u);
    for (ModelSetType type : types) {
        const auto* row = PhaseTyped<ICrashPhase>::FirstOfType(dispatcher->phaseData->crashPhases, type);
        ASSERT_NE(row, nullptr) << ModelSetTypeName(type);
        EXPECT_EQ(row->PhaseObject()->name, "StandartCrashPhase") << ModelSetTypeName(type);
    }
    types.insert(Monsters);
    for (ModelSetType type : types) {
        auto row = std::find_if(shells.begin(), shells.end(), [type](const ChocolateEggSet& set) { return set.setType == type; });
        ASSERT_NE(row, shells.end()) << ModelSetTypeName(type);
        EXPECT_EQ(row->chocolateEggPrefab->name, "ChocolateShell") << ModelSetTypeName(type);
    }
}

// Dragged at 60 frames a second, the mallet's head stays under the pointer: its place on screen
// moves as far as the pointer does, across and up.
TEST_F(StandartCrashPhaseTemplateTest, TheMalletKeepsUpWithTheMouse) {
    StandartCrashPhase& variant = Played();
    Hammer& hammer = *variant.hammer;
    engine::Camera& camera = *engine::Camera::main();
    for (Vector2 step : {Vector2(6, 0), Vector2(-6, 0), Vector2(0, 6), Vector2(0, -6)}) {
        const Vector3 before = camera.WorldToScreenPoint(hammer.transform().position());
        for (int frame = 0; frame < 20; ++frame) {
            hammer.UpdatePosition(step);
            world.Step();
        }
        const Vector3 moved = camera.WorldToScreenPoint(hammer.transform().position()) - before;
        const Vector2 pointer = step * 20;
        EXPECT_NEAR(moved.x, pointer.x, 30) << pointer.x << " " << pointer.y;
        EXPECT_NEAR(moved.y, pointer.y, 30) << pointer.x << " " << pointer.y;
    }
}

// The egg can be broken whole: for some turn of the egg, some place of the mallet within its
// reach puts each tile first under its ray (the shell's depth rule on) once the tiles in front
// of it are gone, or the tile falls with its neighbours. The rule that crumbles the last tenth
// at once is off, so it cannot hide a corner out of reach.
TEST_F(StandartCrashPhaseTemplateTest, TheMalletsReachCoversEveryTileAsTheEggTurns) {
    StandartCrashPhase& variant = Played();
    Hammer& hammer = *variant.hammer;
    const Vector3 look = hammer.targetLook->position();
    variant.chocolateEgg->checkForMinimum = false;
    std::set<EggPart*> struck;
    for (size_t before = 1; before != struck.size();) {
        before = struck.size();
        for (int turn = 0; turn < 360; turn += 15) {
            variant.eggSpot->transform().SetLocalEulerAngles({0, static_cast<float>(turn), 0});
            world.Step();
            for (int i = 0; i <= 12; ++i)
                for (int j = 0; j <= 16; ++j) {
                    const Vector3 place{engine::Mathf::Lerp(-hammer.xBorder, hammer.xBorder, i / 12.0f),
                                        engine::Mathf::Lerp(hammer.minYBorder, hammer.maxYBorder, j / 16.0f),
                                        hammer.transform().localPosition().z};
                    const Vector3 from = hammer.transform().parent()->TransformPoint(place);
                    engine::RaycastHit hit;
                    if (!engine::Physics::Raycast(from, (look - from).normalized(), hit, hammer.rayDistance, hammer.hitMask))
                        continue;
                    if (auto* part = hit.collider->gameObject().GetComponent<EggPart>()) struck.insert(part);
                }
        }
        // Broken where they stand, so the turns of the egg do not throw them about.
        for (EggPart* part : struck) part->Kill(false);
    }
    int alive = 0;
    for (const auto& part : variant.chocolateEgg->EggParts()) alive += !part->IsKilled();
    EXPECT_EQ(alive, 0) << struck.size() << " struck";
}

} // namespace

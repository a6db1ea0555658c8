/*
 * Runs the foil-peeling step as the main scene ships it, from the templates' data to a finished
 * peel. Two tests inspect freshly instantiated templates: which variant and egg each model set
 * gets, and whether the foil pairs match the packs. The other two start the variant through Played
 * and then drive or inspect its foil pairs directly, with no touch input. Time moves only when a
 * test steps the world, so the frame counts and seconds are part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/phases/StandartFoilPhaseTemplate.h"
#include "content/scene/MainScene.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/GameStash.h"
#include "game/core/LevelPhase.h"
#include "game/core/ModelSetSystem.h"
#include "game/phases/foil/FoilPhase.h"
#include "game/phases/foil/StandartFoilPhase.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Vector3;

constexpr int kScene = 72;

// The foil step's templates in the main scene, as the level builds them.
class StandartFoilPhaseTemplateTest : public gametest::GameTest {
protected:
    // The loaders and the scene's builder must be registered before the load that uses them. The
    // load is checked with an expect because GoogleTest's fatal asserts cannot be used in a
    // constructor.
    StandartFoilPhaseTemplateTest() {
        engine::RegisterEngineAssetLoaders();
        engine::Scene::RegisterScene(kScene, MainScene::Build);
        EXPECT_TRUE(world.scene().LoadSceneNow(kScene));
    }
    // The chosen set is static and would outlive the fixture, so it is cleared here to keep one
    // test's choice from dressing the foil of the next.
    ~StandartFoilPhaseTemplateTest() override { GameStash::set = nullptr; }

    static std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name) {
        return engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<engine::ObjectTemplate>(name).WaitForCompletion();
    }

    // The variant played as the dispatcher plays it.
    StandartFoilPhase& Played() {
        engine::GameObject& object = engine::Instantiate(*Template("StandartFoilPhase"));
        auto* variant = object.GetComponent<StandartFoilPhase>();
        variant->Initialize(FoilLevelPhase());
        // Subscribed before Play, so that no completion can be missed. The callback holds the
        // fixture, and each variant played in a test adds to the same counter.
        variant->OnComplete().Add([this] { ++completions; });
        variant->Play();
        // Gives the variant a second of frames to get under way before a test touches its foils.
        world.StepSeconds(1);
        return *variant;
    }

    // Peels every wrapper of a pair past its threshold, as a long drag would.
    void Peel(StandartFoilPhase& variant, size_t pair) {
        // Ten steps of 0.1 make 1.0 in all, with a frame after each so that the wrappers can
        // follow.
        for (int frame = 0; frame < 10; ++frame) {
            variant.foilPairs[pair].UpdateTargetAnimationTime(0.1f);
            world.Step();
        }
    }

    // A counter rather than a flag, so that a variant completing twice is caught.
    int completions = 0;
};

TEST_F(StandartFoilPhaseTemplateTest, EverySetGetsTheStandardPeelAndTheChocolateEgg) {
    engine::GameObject& dispatcherObject = engine::Instantiate(*Template("FoilPhase"));
    auto* dispatcher = dispatcherObject.GetComponent<FoilPhase>();
    ASSERT_NE(dispatcher, nullptr);
    ASSERT_NE(dispatcher->phaseData, nullptr);
    EXPECT_EQ(dispatcher->defaultSetType, Heroes);
    EXPECT_EQ(dispatcher->phaseData, ModelSetSystem::Instance()->foilPhaseData) << "the registry start-up preloads from";

    std::set<ModelSetType> types;
    for (const auto& set : ModelSetSystem::Instance()->ModelSetData()->modelSetList) types.insert(set->setType);
    // With a single type the loops below would say little about every set having its row.
    ASSERT_GT(types.size(), 1u);
    for (ModelSetType type : types) {
        // Checks the row found first for the type; later rows for the same type are not looked at.
        const auto* row = PhaseTyped<IFoilPhase>::FirstOfType(dispatcher->phaseData->foilPhases, type);
        ASSERT_NE(row, nullptr) << ModelSetTypeName(type);
        EXPECT_EQ(row->PhaseObject()->name, "StandartFoilPhase") << ModelSetTypeName(type);
    }

    engine::GameObject& variantObject = engine::Instantiate(*Template("StandartFoilPhase"));
    const auto& eggs = variantObject.GetComponent<StandartFoilPhase>()->chocolateEggSets;
    // Added only after the dispatcher's rows were checked: Monsters must have a chocolate egg, but
    // this test asks for no foil row on its account.
    types.insert(Monsters);
    for (ModelSetType type : types) {
        auto row = std::find_if(eggs.begin(), eggs.end(), [type](const ChocolateEggSet& set) { return set.setType == type; });
        ASSERT_NE(row, eggs.end()) << ModelSetTypeName(type);
        EXPECT_EQ(row->chocolateEggPrefab->name, "ChocolateShell") << ModelSetTypeName(type);
    }
}

// The touches drive the pairs and completion is judged on the packs: each pair must hold exactly
// its pack's wrappers, or that pack could never come off.
TEST_F(StandartFoilPhaseTemplateTest, EachPairHoldsEveryWrapperOfItsPackAndEachPackAtLeastTwo) {
    engine::GameObject& object = engine::Instantiate(*Template("StandartFoilPhase"));
    // The variant is neither initialized nor played here; the links are checked just as the
    // template sets them.
    auto& variant = *object.GetComponent<StandartFoilPhase>();
    ASSERT_EQ(variant.foilPairs.size(), 2u);
    // Same order as foilPairs, since the loop compares pack and pair by index.
    const engine::Transform* packs[] = {variant.firstFoilPack.get(), variant.secondFoilPack.get()};
    for (size_t pair = 0; pair < 2; ++pair) {
        ASSERT_NE(packs[pair], nullptr);
        // Sets make the comparison independent of order. Equality works both ways: it fails on a
        // wrapper of the pack that the pair lacks and on a stray one from elsewhere.
        std::set<const Foil*> underPack, inPair;
        for (Foil* foil : packs[pair]->gameObject().GetComponentsInChildren<Foil>(true)) underPack.insert(foil);
        for (const auto& foil : variant.foilPairs[pair].foilPair) inPair.insert(foil.get());
        EXPECT_GE(underPack.size(), 2u) << "pack " << pair;
        EXPECT_EQ(inPair, underPack) << "pair " << pair;
        // The peeling test below reads each renderer's bounds without a null check and relies on
        // this.
        for (const Foil* foil : underPack) EXPECT_NE(foil->OutsideRenderer(), nullptr) << foil->gameObject().name();
    }
}

// Both packs peeled: the cup turns round between them and back at the end, the variant completes
// once, a second later; peeled wrappers leave the egg and the swiped ones lie small on the table.
TEST_F(StandartFoilPhaseTemplateTest, PeelingBothPacksTurnsTheCupAndCompletesWithTheFoilOnTheTable) {
    StandartFoilPhase& variant = Played();
    ASSERT_TRUE(variant.chocolateEgg);
    EXPECT_EQ(variant.chocolateEgg->transform().parent(), variant.chocolateEggPlace.get());
    Peel(variant, 0);
    // Time for the cup's half turn, which brings the second pack round.
    world.StepSeconds(0.5);
    EXPECT_NEAR(variant.eggSpot->localEulerAngles().y, 180, 0.5f);
    for (const auto& foil : variant.firstFoils) EXPECT_FALSE(foil->gameObject().activeSelf()) << "a threshold finish vanishes";

    // Twenty steps of 0.02 make only 0.4, against 1.0 for the first pair. The second pair is thus
    // left part-peeled, and it is the swipe that finishes it, which is what leaves its wrappers on
    // the table.
    for (int frame = 0; frame < 20; ++frame) {
        variant.foilPairs[1].UpdateTargetAnimationTime(0.02f);
        world.Step();
    }
    variant.foilPairs[1].OnBigSwipe(StandartFoilPhase::bigSwipeDuration);
    // Stops on the very frame the variant is done, so the delays below are measured from there.
    // The limit of 60 frames keeps a variant that never finishes from hanging the test.
    for (int frame = 0; frame < 60 && !variant.isCompelted; ++frame) world.Step();
    ASSERT_TRUE(variant.isCompelted);
    // Noted at the moment of completion, before the cup turns back. The entries follow the order
    // of secondFoils, which the comparison below relies on.
    std::vector<Vector3> fell;
    for (const auto& foil : variant.secondFoils) fell.push_back(foil->OutsideRenderer()->bounds().center);
    // The callback is due one second after completion. At 0.8 seconds it must not have come; 0.5
    // more makes 1.3, by which time it must have come exactly once.
    world.StepSeconds(0.8);
    EXPECT_EQ(completions, 0);
    world.StepSeconds(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(variant.eggSpot->localEulerAngles().y, 0, 0.5f);
    for (size_t i = 0; i < fell.size(); ++i) {
        // Only x and z are compared, as the wrapper is still free to fall in y. Had it stayed
        // attached to the cup, the half turn back would have carried it sideways.
        const Vector3 now = variant.secondFoils[i]->OutsideRenderer()->bounds().center;
        EXPECT_NEAR(now.x, fell[i].x, 0.02f) << "the cup turning back leaves the foil where it fell";
        EXPECT_NEAR(now.z, fell[i].z, 0.02f);
    }
    for (const auto& foil : variant.secondFoils) {
        ASSERT_TRUE(foil->gameObject().activeSelf()) << "a swiped wrapper stays and falls";
        EXPECT_NEAR(foil->transform().position().y, 0, 0.11f) << foil->gameObject().name();
        // The transform's height alone does not show where the crumpled mesh lies, so size and
        // lowest point are taken from the renderer's bounds.
        const engine::Bounds bounds = foil->OutsideRenderer()->bounds();
        EXPECT_LT(bounds.size().magnitude(), 0.6f) << "crumpled small: " << foil->gameObject().name();
        EXPECT_GT(bounds.min().y, -0.1f) << "on the table, not through it";
    }
}

// A chosen set dresses every wrapper in the first of its foil prints.
TEST_F(StandartFoilPhaseTemplateTest, AChosenSetDressesEveryWrapperInItsFirstFoilPrint) {
    ASSERT_NE(ModelSetSystem::Instance()->ModelSetData(), nullptr);
    const auto sets = ModelSetSystem::Instance()->ModelSetData()->modelSetList;
    ASSERT_FALSE(sets.empty());
    for (const auto& set : sets) {
        ASSERT_NE(set, nullptr);
        ASSERT_FALSE(set->foilMaterials.empty()) << ModelSetTypeName(set->setType);
        // Must be set before Played, which initializes and starts the variant that is to wear this
        // set's print.
        GameStash::set = set;
        StandartFoilPhase& variant = Played();
        // Loads the print from the same reference the set holds. The comparison below is by
        // identity, so an equal copy of the material would not pass.
        const auto print = engine::Scene::Current()
                               .System<engine::AssetSystem>()
                               .LoadAsync<engine::Material>(set->foilMaterials[0])
                               .WaitForCompletion();
        ASSERT_NE(print, nullptr) << ModelSetTypeName(set->setType);
        for (const auto& pair : variant.foilPairs)
            for (const auto& foil : pair.foilPair) {
                ASSERT_TRUE(foil);
                ASSERT_NE(foil->OutsideRenderer(), nullptr);
                EXPECT_EQ(foil->OutsideRenderer()->sharedMaterial(), print) << ModelSetTypeName(set->setType);
            }
        // Each pass instantiates a variant of its own, so this one is cleared and given a frame
        // before the next set is tried.
        variant.Clear();
        world.Step();
    }
}

} // namespace

/*
 * Checks which eggs the choice phase puts on its heap and with what epic chances. Sets that are
 * open give one egg per missing toy at once, while a newly unlocked set is held back and drops in
 * later with an egg for each of its toys. Sets, collected toys, settings and the unlocked set in
 * GameStash are prepared first, because StartPhase builds the heap from them; after that the world
 * is stepped to watch the drop. Other tests cover the endless flow, a full collection, eggs that
 * load late or not at all, and incomplete data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/collection/ShelfCombination.h"
#include "game/collection/ShelfDiaposonSet.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "tests/game/phases/choice/ChoiceFixture.h"

namespace choicetest {
namespace {

using engine::LogLevel;
using engine::Vector3;

class ChoiceContainerTest : public ChoiceFixture {
protected:
    // Keeps the order of the eggs, so comparing the result checks which egg got which chance, and
    // not only the values.
    static std::vector<float> Chances(const std::vector<Egg*>& eggs) {
        std::vector<float> chances;
        for (const Egg* egg : eggs) chances.push_back(egg->EpicPercent());
        return chances;
    }
    // Both fields are needed: a type without its set drops nothing, as a test below shows.
    void Unlock(const std::shared_ptr<ModelSet>& set) {
        GameStash::newSetType = set->setType;
        GameStash::newSet = set;
    }
    // Stops at the first frame at or after the given time; the 1e-6 keeps rounding from adding one
    // frame too many.
    void StepUntilTime(double time) {
        while (engine::Time::timeAsDouble() < time - 1e-6) world.Step();
    }
    // Steps until the set's eggs exist; the time they came at.
    double StepUntilEggsOf(ModelSetType type, int shelfId = 0, double limit = 5) {
        // The limit ends the loop if the eggs never come. The returned time does not tell the two
        // apart, so callers also check the eggs themselves.
        const double end = engine::Time::timeAsDouble() + limit;
        while (EggsOf(type, shelfId).empty() && engine::Time::timeAsDouble() < end) world.Step();
        return engine::Time::timeAsDouble();
    }
};

TEST_F(ChoiceContainerTest, EachOpenSetGivesAnEggPerMissingToyWithChancesFromItsCollectedCount) {
    auto monsters = AddSet(Monsters, 8);
    auto heroes = AddSet(Heroes, 4);
    auto later = AddSet(Mages, 3, 0, 2);
    // Three of eight collected leave five eggs, and the collected count also picks the place in
    // the chance table. The first egg gets 30 + 1 * 3 = 33.
    Collect(*monsters, 3);
    Collect(*heroes, 4);
    StartPhase();
    const std::vector<Egg*> eggs = EggsOf(Monsters);
    ASSERT_EQ(eggs.size(), 5u);
    // startChances[3 + i] + chanceSteps[i] * 3
    EXPECT_EQ(Chances(eggs), (std::vector<float>{33, 46, 59, 72, 85}));
    for (const Egg* egg : eggs) {
        EXPECT_EQ(egg->transform().parent(), &container().transform());
        EXPECT_LE(Vector3::Distance(egg->transform().position(), kHeap), 0.4f + 1e-4f);
    }
    EXPECT_TRUE(EggsOf(Heroes).empty()) << "every toy collected";
    EXPECT_TRUE(EggsOf(Mages).empty()) << "opens at level 2";
    EXPECT_EQ(container().eggs.size(), 5u);
    // Lists each set's type, including the complete one and the one not open yet, although neither
    // has an egg.
    EXPECT_EQ(container().setTypes, (std::vector<ModelSetType>{Monsters, Heroes, Mages}));
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "currentLevelNumber = 1"));
    EXPECT_EQ(Errors(), "");
}

TEST_F(ChoiceContainerTest, TheHeapIsMadeOfTheSameListTheCollectionHolds) {
    AddSet(Monsters, 2);
    StartPhase();
    // Compares addresses: the container must share the collection's list and not hold a copy,
    // which would miss later changes.
    EXPECT_EQ(container().modelSets.get(), &system->modelSetData->modelSetList);
}

// Runs the drop at each frame time given below, so its delays are checked as seconds and not as
// numbers of frames.
class ChoiceContainerDropTest : public ChoiceContainerTest, public ::testing::WithParamInterface<double> {};

TEST_P(ChoiceContainerDropTest, ANewSetDropsAnEggPerToyAfter06sWithDrag1For1sAndItsStartChances) {
    world.SetFrameTime(GetParam());
    AddSet(Monsters, 3);
    auto heroes = AddSet(Heroes, 4);
    Collect(*heroes, 2);
    Unlock(heroes);
    // Taken before the phase starts, since the 0.6 s count from there.
    const double made = engine::Time::timeAsDouble();
    StartPhase();
    EXPECT_EQ(EggsOf(Monsters).size(), 3u);
    EXPECT_TRUE(EggsOf(Heroes).empty());
    world.Step();
    EXPECT_EQ(GameStash::newSetType, Unknown) << "consumed at the first frame";
    EXPECT_EQ(GameStash::newSet, nullptr);

    const double came = StepUntilEggsOf(Heroes);
    EXPECT_GE(came - made, 0.6 - 1e-5);
    // The eggs must come in the first frame at or after 0.6 s, so less than one frame late.
    EXPECT_LT(came - made, 0.6 + GetParam());
    const std::vector<Egg*> dropped = EggsOf(Heroes);
    ASSERT_EQ(dropped.size(), 4u) << "one per toy, collected or not";
    // The keeper is updated together with the drop, not at the start.
    EXPECT_EQ(KeeperUpdates(), 1);
    for (Egg* egg : dropped) {
        EXPECT_EQ(egg->transform().localScale().x, 0) << "grows from nothing";
        EXPECT_NEAR(egg->RigidBody()->velocity().y, -2, 1e-3f) << "pushed down by the drop force";
        EXPECT_EQ(egg->RigidBody()->drag(), 1);
        EXPECT_EQ(egg->RigidBody()->angularDrag(), 1);
        // The eggs are spread over a flat disc around the drop point: no difference in height, and
        // at most 0.4 sideways.
        const Vector3 offset = egg->transform().position() - kDropPoint;
        EXPECT_NEAR(offset.y, 0, 1e-5f);
        EXPECT_LE(Vector3(offset.x, 0, offset.z).magnitude(), 0.4f + 1e-4f);
    }
    StepUntilTime(came + 0.2);
    for (Egg* egg : dropped) EXPECT_NEAR(egg->transform().localScale().x, 1, 1e-5f);
    // At 1/25 the first frame from here on is at 0.96 s, so at both frame times the check still
    // falls within the second of braking.
    StepUntilTime(came + 0.95);
    for (Egg* egg : dropped) EXPECT_EQ(egg->RigidBody()->drag(), 1) << "still braked";
    StepUntilTime(came + 1);
    for (Egg* egg : dropped) {
        EXPECT_FLOAT_EQ(egg->RigidBody()->drag(), 0.3f);
        EXPECT_FLOAT_EQ(egg->RigidBody()->angularDrag(), 0.4f);
    }
    // Two toys are collected, yet the chances are those for none: with a count of 0 only the start
    // values 0, 10, 20 and 30 remain.
    EXPECT_EQ(Chances(dropped), (std::vector<float>{0, 10, 20, 30}));
    EXPECT_EQ(KeeperUpdates(), 1) << "once";
    // Three eggs of the open set and four dropped ones.
    EXPECT_EQ(container().eggs.size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ChoiceContainerDropTest, ::testing::Values(1.0 / 60, 1.0 / 25));

TEST_F(ChoiceContainerTest, ANewSetWhoseEggIsStillLoadingDrops06sAfterTheLoad) {
    auto heroes = AddSet(Heroes, 2);
    fakes.AddTemplate("slow egg", [] () -> engine::GameObject& {
        EggRecipe recipe;
        recipe.type = Heroes;
        return BuildEgg("slow egg", recipe);
    }, gametest::FakeAssets::Mode::Held);
    heroes->eggPrefab = fakes.TemplateReference("slow egg");
    Unlock(heroes);
    StartPhase();
    // A whole second passes, more than the 0.6 s, so a delay counted from the start would already
    // have dropped the eggs.
    fakes.Step(60);  // the world waits for loads; these frames go on past the held one
    EXPECT_TRUE(EggsOf(Heroes).empty());
    fakes.Finish("slow egg");
    ASSERT_TRUE(fakes.StepUntil([&] { return Code::Utility::AddressablesUtility::IsLoaded(heroes->eggPrefab); }));
    // From here the 0.6 s are counted, not from the start of the phase.
    const double loaded = engine::Time::timeAsDouble();
    const double came = StepUntilEggsOf(Heroes);
    EXPECT_GE(came - loaded, 0.6 - 1e-5);
    // Allows two frames of delay, where a set that is already loaded gets one.
    EXPECT_LE(came - loaded, 0.6 + 2 * world.frameTime());
    EXPECT_EQ(EggsOf(Heroes).size(), 2u);
}

// One toy collected opens one pass of the endless extension: a copy of the set for shelf 1,
// sharing its egg template of shelf 0.
class ChoiceContainerEndlessTest : public ChoiceContainerTest {
protected:
    ChoiceContainerEndlessTest() {
        Configure([](MoravelGameConfig& config) { config.endlessGame = 1; });
        monsters = AddSet(Monsters, 3, 0);
        Collect(*monsters, 1);
        // One collected toy is enough to open the extension, and the line above has collected
        // exactly one.
        system->modelSetData->modelsToOpenKeeper = 1;
        ShelfCombination combination;
        combination.diaposons.push_back(ShelfDiaposonSet{0, 1});
        system->modelSetData->shelfCombinations = {combination};
    }

    std::shared_ptr<ModelSet> monsters;
};

TEST_F(ChoiceContainerEndlessTest, OfTwoSetsOfTheUnlockedTypeOnlyTheOneWithTheUnlockedShelfIdDropsIn) {
    // This copy is made here and never put into the collection's list, so the set that drops in
    // has to be matched by type and shelf id.
    auto unlocked = monsters->Clone(1);
    Unlock(unlocked);
    StartPhase();
    ASSERT_EQ(system->modelSetData->modelSetList.size(), 2u);
    EXPECT_EQ(EggsOf(Monsters, 0).size(), 2u) << "shown like any open set";
    EXPECT_TRUE(EggsOf(Monsters, 1).empty());
    StepUntilEggsOf(Monsters, 1);
    EXPECT_EQ(EggsOf(Monsters, 1).size(), 3u);
    // The drop for shelf 1 adds nothing to shelf 0, which keeps its two missing toys.
    EXPECT_EQ(EggsOf(Monsters, 0).size(), 2u);
}

TEST_F(ChoiceContainerEndlessTest, AnUnlockedTypeWithoutItsSetDropsNothingAndShowsTheSetsAsOpen) {
    GameStash::newSetType = Monsters;
    GameStash::newSet = nullptr;
    StartPhase();
    // Longer than the 0.6 s, so a drop would have shown in the counts and in the keeper.
    world.StepSeconds(1);
    EXPECT_EQ(EggsOf(Monsters, 0).size(), 2u);
    EXPECT_EQ(EggsOf(Monsters, 1).size(), 3u);
    EXPECT_EQ(KeeperUpdates(), 0);
}

TEST_F(ChoiceContainerEndlessTest, EveryEggTakesItsSetsShelfId) {
    StartPhase();
    // Shelf 0 has one toy collected, so its eggs get 10 + 1 * 1 and 20 + 2 * 1. Shelf 1 counts its
    // own toys, has none, and gets the bare start values.
    EXPECT_EQ(Chances(EggsOf(Monsters, 0)), (std::vector<float>{11, 22}));
    EXPECT_EQ(Chances(EggsOf(Monsters, 1)), (std::vector<float>{0, 10, 20}));
    EXPECT_EQ(container().eggs.size(), 5u);
}

TEST_F(ChoiceContainerTest, ANewSetWhoseEggFailsToLoadDropsNothingWithAnError) {
    auto heroes = AddSet(Heroes, 2);
    fakes.AddTemplate("broken egg", [] () -> engine::GameObject& { return BuildEgg("broken egg", {}); },
                      gametest::FakeAssets::Mode::Fails);
    heroes->eggPrefab = fakes.TemplateReference("broken egg");
    Unlock(heroes);
    StartPhase();
    // At 1/60 that is 1.5 s, well past the time of a drop.
    fakes.Step(90);
    EXPECT_TRUE(EggsOf(Heroes).empty());
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "the egg of the new set Heroes (shelf 0) could not be loaded"));
    EXPECT_EQ(KeeperUpdates(), 0);
}

TEST_F(ChoiceContainerTest, AFullCollectionStartsOverAtLevel1WithTheFirstSetDroppingIn) {
    auto monsters = AddSet(Monsters, 2);
    auto heroes = AddSet(Heroes, 2);
    Collect(*monsters, 2);
    Collect(*heroes, 2);
    PlayerData::Instance()->level.SetValue(4);
    // An entry is saved so that the list is not empty beforehand; otherwise the check for an empty
    // list would prove nothing.
    PlayerData::Instance()->savedStickers.EditValue().emplace_back();
    PlayerData::Instance()->savedStickers.Save();
    StartPhase();
    EXPECT_TRUE(PlayerData::Instance()->items.Value().empty());
    EXPECT_TRUE(PlayerData::Instance()->savedStickers.Value().empty());
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 1);
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "currentLevelNumber = 1"));
    // The level is logged only after the reset, so the old number never appears.
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "currentLevelNumber = 4"));
    // After the reset the second set is simply open and shows its eggs at once, while the first is
    // held back for the drop.
    EXPECT_EQ(EggsOf(Heroes).size(), 2u);
    EXPECT_TRUE(EggsOf(Monsters).empty());
    StepUntilEggsOf(Monsters);
    EXPECT_EQ(EggsOf(Monsters).size(), 2u) << "the first set drops in as if just unlocked";
}

TEST_F(ChoiceContainerTest, TheEndlessFlowNeverClearsAFullCollection) {
    Configure([](MoravelGameConfig& config) { config.endlessGame = 1; });
    auto monsters = AddSet(Monsters, 2);
    Collect(*monsters, 2);
    // Far more than the two collected toys, so no further shelf opens and the heap stays empty.
    system->modelSetData->modelsToOpenKeeper = 50;
    StartPhase();
    EXPECT_EQ(PlayerData::Instance()->items.Value().size(), 2u);
    world.StepSeconds(1);
    EXPECT_TRUE(EggsOf(Monsters).empty());
}

TEST_F(ChoiceContainerTest, MissingChanceEntriesCountAs0WithAnErrorNamingTheSet) {
    auto monsters = AddSet(Monsters, 4);
    // With one toy collected the eggs read start values 1 to 3 and steps 0 to 2. The first gets 20
    // + 1 * 1 = 21, the second 30 with no step, and the third finds neither and gets 0.
    monsters->epicChanceData->startChances = {10, 20, 30};
    monsters->epicChanceData->chanceSteps = {1};
    Collect(*monsters, 1);
    StartPhase();
    // startChances[1..3] + chanceSteps[0..2] * 1, past the ends 0.
    EXPECT_EQ(Chances(EggsOf(Monsters)), (std::vector<float>{21, 30, 0}));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "the epic chances of Monsters (shelf 0) are too short"));
}

TEST_F(ChoiceContainerTest, ASetWithoutAChanceTableGivesItsEggs0) {
    auto monsters = AddSet(Monsters, 2);
    monsters->epicChanceData = nullptr;
    StartPhase();
    EXPECT_EQ(Chances(EggsOf(Monsters)), (std::vector<float>{0, 0}));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Monsters (shelf 0)"));
}

TEST_F(ChoiceContainerTest, AnEggNamingNoSetIsNotMadeSoNoAbsentSetCanBeChosen) {
    // The eggs name a type that was never added. Monsters takes the way of an open set and Heroes,
    // unlocked below, that of a drop, so both ways of making eggs are tested.
    AddSet(Monsters, 3, 0, 1, [](EggRecipe& egg) { egg.type = Robots; });
    auto heroes = AddSet(Heroes, 2, 0, 1, [](EggRecipe& egg) { egg.type = Animals; });
    Unlock(heroes);
    StartPhase();
    world.StepSeconds(1);
    EXPECT_TRUE(container().eggs.empty());
    // Looks through the children too, since a rejected egg could be missing from the list and
    // still lie in the heap.
    for (Egg* egg : container().GetComponentsInChildren<Egg>(false)) ADD_FAILURE() << egg->gameObject().name() << " is in the heap";
    // One error for each egg that was not made: three toys here and two in the dropped set.
    EXPECT_EQ(world.CountLog(LogLevel::Error, "names Robots (shelf 0), which is no set of the collection"), 3);
    EXPECT_EQ(world.CountLog(LogLevel::Error, "names Animals (shelf 0), which is no set of the collection"), 2);
}

} // namespace
} // namespace choicetest

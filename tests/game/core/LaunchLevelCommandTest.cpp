/*
 * Drives the command that plays a level's phases one after another, using scripted phases that
 * write their calls to one shared static journal. Launch builds the scene, starts the game and
 * steps a frame; Complete then finds a phase by its label and finishes it, which ends that phase
 * and starts the next, or the finish, within the same call. A following level starts only once the
 * world is stepped again, so tests can look at the state between two levels. The checks compare
 * the journal, the widget's step states, the saved level and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/collection/FinishGameCommand.h"
#include "game/core/LaunchLevelCommand.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/interface/UIScreens.h"
#include "game/phases/capsule/CapsulePhase.h"
#include "tests/game/support/GameStarter.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/SpineScene.h"
#include "tests/game/support/TestPhase.h"

namespace {

using gametest::CountInJournal;
using gametest::MakeLevel;
using gametest::PhaseRecipe;
using gametest::TestPhase;
using Completion = TestPhase::Completion;
using Journal = std::vector<std::string>;
using State = LevelWidgetStep::StepState;
using States = std::vector<State>;

// Notes what it finds when the finish begins: which phases still exist and how far the widget got.
class ObservingFinish : public FinishGameCommand {
public:
    // Static, because the scene builder creates the command from its type and the test reads the
    // results without holding the instance.
    static inline std::vector<std::string> livePhases;
    static inline States widgetStates;

    void Execute() override {
        livePhases.clear();
        // A phase already marked for destruction can still turn up in the search, so it is
        // filtered out and does not count as existing.
        for (TestPhase* phase : engine::FindObjectsOfType<TestPhase>())
            if (!phase->IsDestroying()) livePhases.push_back(phase->label);
        // Taken before the base Execute runs, so it shows how far the widget had come when the
        // finish began, not what the finish made of it.
        widgetStates = gametest::StepStates(*UI::UIScreens::Instance()->GetElement<UI::LevelProgressWidget>());
        // The marker goes into the phases' own journal ahead of the base call, so its place among
        // the Clear entries proves which came first.
        TestPhase::Journal().push_back("Finish.Execute");
        FinishGameCommand::Execute();
    }
};

class LaunchLevelCommandTest : public gametest::GameTest {
protected:
    // Builds the road for one definition and starts it as the loader does; the first phase
    // plays after one frame.
    template <typename Finish = FinishGameCommand>
    gametest::SpineScene<Finish> Launch(const std::vector<PhaseRecipe>& phases) {
        // With a single definition in the list, the level after a finish plays the same phases
        // again. That is why tests look for a second A.Play to see that the next level has
        // started.
        auto spine = gametest::BuildSpineScene<Finish>({MakeLevel(phases)});
        Runtime::Instance()->StartGame();
        world.Step();
        return spine;
    }

    // ASSERT_NE leaves only this helper, which must return void for it, so the calling test
    // carries on after a missing phase with the failure recorded.
    static void Complete(const std::string& label) {
        TestPhase* phase = TestPhase::Find(label);
        ASSERT_NE(phase, nullptr) << label << " is not playing";
        phase->Complete();
    }
};

// The three Clear entries come together after C.End: an ended phase is kept until the level is
// over, then all are cleared in creation order.
TEST_F(LaunchLevelCommandTest, PhasesPlayInOrderEachEndedBeforeTheNextAndClearedAfterTheFinish) {
    Launch({{"A"}, {"B"}, {"C"}});
    Complete("A");
    Complete("B");
    Complete("C");

    EXPECT_EQ(TestPhase::Journal(), (Journal{"A.Initialize", "A.Play", "A.End", "B.Initialize", "B.Play", "B.End",
                                             "C.Initialize", "C.Play", "C.End", "A.Clear", "B.Clear", "C.Clear"}));
    // The level has already gone from 1 to 2 inside the last Complete, while the next level's
    // first phase still needs frames to start.
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2);
    world.Step(2);
    EXPECT_EQ(CountInJournal("A.Play"), 2) << "the finish starts the next level";
}

// Under the sanitizers an overflowing +1 stops the run; elsewhere it reads as a negative level.
TEST_F(LaunchLevelCommandTest, TheFinishAfterTheHighestStoredLevelsCountsOnWithoutOverflow) {
    // This is the largest int. The expected kMaxLevel + 1 shows that a stored level is held down
    // to kMaxLevel when it is taken over, which leaves room for the finish to add one. The save
    // under "levelPhase" is the one behind globalLevel, so both counters are covered.
    const std::string highest = "{\"m_Version\":\"1.0\",\"m_Value\":2147483647}";
    store->SetString("level", highest);
    store->SetString("levelPhase", highest);
    Launch({{"A"}});
    Complete("A");

    EXPECT_EQ(PlayerData::Instance()->level.Value(), PlayerData::kMaxLevel + 1);
    EXPECT_EQ(PlayerData::Instance()->globalLevel.Value(), PlayerData::kMaxLevel + 1);
}

// The finish can still rely on the phase objects of the level: both are alive when it begins, and
// their Clear entries follow its marker.
TEST_F(LaunchLevelCommandTest, FinishGameRunsBeforeClearWhileEveryPhaseOfTheLevelStillExists) {
    Launch<ObservingFinish>({{"A"}, {"B"}});
    Complete("A");
    Complete("B");

    EXPECT_EQ(ObservingFinish::livePhases, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(TestPhase::Journal(),
              (Journal{"A.Initialize", "A.Play", "A.End", "B.Initialize", "B.Play", "B.End", "Finish.Execute", "A.Clear",
                       "B.Clear"}));
    EXPECT_EQ(ObservingFinish::widgetStates, (States{State::Completed, State::Completed}));
}

// The second field of a recipe says whether the record counts in the widget. Here B and D count,
// so the widget gets two steps, and it gets them when B starts, not at launch.
TEST_F(LaunchLevelCommandTest, TheWidgetIsBuiltAtTheFirstRecordThatCountsWithTheCountOfAllThatDo) {
    auto spine = Launch({{"A", false}, {"B", true}, {"C", false}, {"D", true}});
    EXPECT_TRUE(spine.widget->Steps().empty());

    Complete("A");
    EXPECT_EQ(gametest::StepStates(*spine.widget), (States{State::Active, State::Clear})) << "A does not count";
    // The address is kept to compare at the end: a rebuilt widget would have new step objects even
    // if their states looked the same.
    LevelWidgetStep* first = spine.widget->Steps()[0].get();

    Complete("B");
    // D's step is active as soon as B is done, although C is playing now. Completing C, which does
    // not count, leaves the states as they are.
    EXPECT_EQ(gametest::StepStates(*spine.widget), (States{State::Completed, State::Active}));
    Complete("C");
    EXPECT_EQ(gametest::StepStates(*spine.widget), (States{State::Completed, State::Active}));
    Complete("D");
    EXPECT_EQ(gametest::StepStates(*spine.widget), (States{State::Completed, State::Completed}));
    EXPECT_EQ(spine.widget->Steps()[0].get(), first) << "built once in the level";
}

// After two completions the third step is only Active. Its change to Completed has to be caught
// from inside the finish, which is what ObservingFinish is for.
TEST_F(LaunchLevelCommandTest, ThreeWidgetRecordsAdvanceTheWidgetToOneTwoAndThreeTheLastRightBeforeTheFinish) {
    auto spine = Launch<ObservingFinish>({{"A"}, {"B"}, {"C"}});
    EXPECT_EQ(gametest::StepStates(*spine.widget), (States{State::Active, State::Clear, State::Clear}));

    Complete("A");
    Complete("B");
    EXPECT_EQ(gametest::StepStates(*spine.widget), (States{State::Completed, State::Completed, State::Active}));
    Complete("C");
    EXPECT_EQ(ObservingFinish::widgetStates, (States{State::Completed, State::Completed, State::Completed}))
        << "as the finish began";
}

TEST_F(LaunchLevelCommandTest, ADefinitionWithoutWidgetRecordsNeverTouchesTheWidget) {
    auto spine = Launch({{"A", false}, {"B", false}});
    Complete("A");
    Complete("B");
    EXPECT_TRUE(spine.widget->Steps().empty());
}

// Completing inside Play calls back into the command before Play has returned. The journal must
// still show one A.End, and B must already be playing within the same frame.
TEST_F(LaunchLevelCommandTest, APhaseCompletingInsideItsOwnPlayIsEndedAndEveryPhaseIsClearedOnce) {
    Launch({{"A", true, Completion::DuringPlay}, {"B"}});
    EXPECT_EQ(TestPhase::Journal(), (Journal{"A.Initialize", "A.Play", "A.End", "B.Initialize", "B.Play"}));

    Complete("B");
    EXPECT_EQ(CountInJournal("A.Clear"), 1);
    EXPECT_EQ(CountInJournal("B.Clear"), 1);
    EXPECT_EQ(TestPhase::Journal().back(), "B.Clear") << "cleared in creation order";
}

// The whole level runs through nested calls inside the launch itself, so the finish arrives while
// the command is still starting. The clears must belong to this level and not reach into the next
// one.
TEST_F(LaunchLevelCommandTest, ALevelWhosePhasesAllCompleteAtOnceIsClearedWithinItsOwnLevel) {
    auto spine = Launch({{"A", true, Completion::DuringPlay}, {"B", true, Completion::DuringPlay}});
    EXPECT_EQ(TestPhase::Journal(),
              (Journal{"A.Initialize", "A.Play", "A.End", "B.Initialize", "B.Play", "B.End", "A.Clear", "B.Clear"}));
    EXPECT_FALSE(spine.launch->gameObject().activeSelf()) << "the launch handed over and was stopped";
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2);

    // Each frame plays one more complete level: one from the launch and three from these steps
    // make four, and the saved level ends at 1 + 4 = 5.
    world.Step(3); // every later level completes at once too
    int played = CountInJournal("A.Play");
    EXPECT_EQ(played, 4);
    EXPECT_EQ(CountInJournal("A.Clear"), played);
    EXPECT_EQ(CountInJournal("B.Clear"), played);
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 1 + played);
}

// No frame is stepped between the calls, so the next level has not launched and any new journal
// entry or level change could only come from the late completion.
TEST_F(LaunchLevelCommandTest, ALateSecondCompletionAfterTheLastPhaseDoesNothingUntilTheNextLaunch) {
    auto spine = Launch({{"A"}});
    TestPhase* a = TestPhase::Find("A");
    a->Complete();
    size_t entries = TestPhase::Journal().size();
    int level = PlayerData::Instance()->level.Value();

    a->Complete();
    // The command is also called directly, so the check does not depend on the phase passing its
    // second completion on.
    spine.launch->ToNextPhase();
    EXPECT_EQ(TestPhase::Journal().size(), entries);
    EXPECT_EQ(PlayerData::Instance()->level.Value(), level);
}

// The spelling is matched exactly as it is logged and tracked. The second B.Play proves that a
// further level really ran before the counts are checked again.
TEST_F(LaunchLevelCommandTest, TheApplicationLoadedReportComesOncePerProcessAtTheFirstPhase) {
    Launch({{"A"}, {"B"}});
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "Aplication loaded"), 1);
    EXPECT_EQ(CountAnalytics("trackAplicationLoaded"), 1);

    Complete("A");
    Complete("B");
    world.Step(2);
    Complete("A");
    EXPECT_EQ(CountInJournal("B.Play"), 2);
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "Aplication loaded"), 1);
    EXPECT_EQ(CountAnalytics("trackAplicationLoaded"), 1);
}

TEST_F(LaunchLevelCommandTest, TheShelvesHideAtOnceOnTheFirstLaunchAndOneSecondIntoLaterOnes) {
    auto spine = Launch({{"A"}});
    EXPECT_FALSE(spine.shelves->gameObject().activeSelf()) << "first launch of the process";

    spine.shelves->gameObject().SetActive(true); // the finish shows them
    Complete("A");
    world.Step(); // the next level launches
    ASSERT_EQ(CountInJournal("A.Play"), 2);
    // Stops short of the one second delay; the next 0.2 brings the total to 1.1 and the shelves
    // must be hidden by then.
    world.StepSeconds(0.9);
    EXPECT_TRUE(spine.shelves->gameObject().activeSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(spine.shelves->gameObject().activeSelf());
}

// The delayed hide belongs to the running launch. Once the invoker stops its commands the wait
// must end with them, so 1.5 seconds later the shelves are still shown.
TEST_F(LaunchLevelCommandTest, ALaunchStoppedWithinTheSecondLeavesTheShelvesAsTheyAre) {
    auto spine = Launch({{"A"}});
    spine.shelves->gameObject().SetActive(true);
    Complete("A");
    world.Step();
    spine.invoker->StopActiveCommands();
    world.StepSeconds(1.5);
    EXPECT_TRUE(spine.shelves->gameObject().activeSelf());
}

// B is playing when the discard comes, so it is cleared without a B.End. C had not been created
// yet and therefore has no Clear entry. The saved level stays at 1, which makes the relaunch pick
// the same definition.
TEST_F(LaunchLevelCommandTest, AnEpicDiscardRestartsTheSameDefinitionWithoutEndingTheCurrentPhase) {
    Launch({{"A"}, {"B"}, {"C"}});
    Complete("A");
    TestPhase::Journal().clear();

    CapsulePhase::OnEpicDiscard.Raise();
    EXPECT_EQ(TestPhase::Journal(), (Journal{"A.Clear", "B.Clear"}));
    world.Step();
    EXPECT_EQ(TestPhase::Journal(), (Journal{"A.Clear", "B.Clear", "A.Initialize", "A.Play"}));
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 1);
}

// OnEpicDiscard is static and outlives a scene, so a command from the unloaded scene that stayed
// subscribed would react as well and add entries to the journal. The same scene is loaded twice to
// create that situation.
TEST_F(LaunchLevelCommandTest, AnEpicDiscardAfterASceneReloadReachesOnlyTheNewScenesCommand) {
    engine::Scene::RegisterScene(42, [] {
        gametest::BuildSpineScene({MakeLevel({{"A"}, {"B"}})});
        engine::GameObject::Create("Starter").AddComponent<gametest::GameStarter>();
    });
    world.scene().LoadSceneNow(42);
    world.Step(2);
    ASSERT_EQ(CountInJournal("A.Play"), 1);
    engine::LoadScene(42);
    world.Step(3);
    ASSERT_EQ(CountInJournal("A.Play"), 2);
    Complete("A");
    TestPhase::Journal().clear();

    CapsulePhase::OnEpicDiscard.Raise();
    world.Step();
    EXPECT_EQ(TestPhase::Journal(), (Journal{"A.Clear", "B.Clear", "A.Initialize", "A.Play"}))
        << "only the live command restarts the level";
}

// An empty definition has no record at index 0, so the launch must report it instead of reading
// past the list.
TEST_F(LaunchLevelCommandTest, ADefinitionWithoutRecordsStopsWithAnError) {
    gametest::BuildSpineScene({std::make_shared<LevelData>()});
    Runtime::Instance()->StartGame();
    world.Step(2);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "the level definition has no phase 0 to play"));
}

// Completing A moves the record index to 1. Level 2 then selects the second definition, whose
// single record sits at index 0, so index 1 names nothing and D is never played.
TEST_F(LaunchLevelCommandTest, ALaunchInterruptedMidLevelAndRunWithAShorterDefinitionStopsWithAnError) {
    gametest::BuildSpineScene({MakeLevel({{"A"}, {"B"}, {"C"}}), MakeLevel({{"D"}})});
    Runtime::Instance()->StartGame();
    world.Step();
    Complete("A");
    PlayerData::Instance()->level.SetValue(2);
    Runtime::Instance()->StartGame(); // not the epic discard: the record index is left at 1
    world.Step();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "the level definition has no phase 1 to play"));
    EXPECT_EQ(CountInJournal("D.Play"), 0);
}

TEST_F(LaunchLevelCommandTest, ATemplateWithoutAPhaseStopsTheLevelWithAnError) {
    auto broken = MakeLevel({{"A"}});
    // The replacement template builds a plain object with no phase component on it, so the object
    // exists before the command can find out that it is unusable.
    broken->levelPhases[0]->phase = {"Bare", []() -> engine::GameObject& { return engine::GameObject::Create("Bare"); }};
    gametest::BuildSpineScene({broken});
    Runtime::Instance()->StartGame();
    world.Step(2);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "the template 'Bare' carries no ILevelPhase; the level stops here"));
    bool bareLeft = std::ranges::any_of(world.scene().roots(),
                                        [](engine::Transform* root) { return root->gameObject().name() == "Bare"; });
    EXPECT_FALSE(bareLeft) << "the object without a phase is removed";
}

} // namespace

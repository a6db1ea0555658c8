/*
 * Clicks the skip button at different points of a three-phase level and reads what happened from
 * the journal the test phases write. The fixture builds the level road, then the button in its own
 * scope, and starts the game before the first step, so each test begins with phase A playing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/interface/SkipPhaseButton.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/SpineScene.h"
#include "tests/game/support/TestPhase.h"

namespace {

using gametest::TestPhase;
using Journal = std::vector<std::string>;

// The level road with three phases and the skip button beside it, as the main scene has them.
class SkipPhaseButtonTest : public gametest::GameTest {
protected:
    SkipPhaseButtonTest() {
        gametest::BuildSpineScene({gametest::MakeLevel({{"A"}, {"B"}, {"C"}})});
        {
            engine::ConstructionScope scope;
            auto& object = engine::GameObject::Create("SkipPhaseButton");
            object.AddComponent<engine::Button>();
            skip = &object.AddComponent<SkipPhaseButton>();
        }
        Runtime::Instance()->StartGame();
        world.Step();
    }

    void Click() { skip->button->onClick.Invoke(); }

    SkipPhaseButton* skip = nullptr;
};

TEST_F(SkipPhaseButtonTest, AtTheFirstPhaseAClickDoesNothing) {
    Click();
    EXPECT_EQ(TestPhase::Journal(), (Journal{"A.Initialize", "A.Play"}));
}

TEST_F(SkipPhaseButtonTest, LaterAClickEndsThePhaseAndAtTheLastItFinishesTheLevel) {
    // A is completed directly because the button does nothing during the first phase. The click
    // that follows then has to end B and start C.
    TestPhase::Find("A")->Complete();
    Click();
    EXPECT_EQ(TestPhase::Journal(), (Journal{"A.Initialize", "A.Play", "A.End", "B.Initialize", "B.Play", "B.End",
                                             "C.Initialize", "C.Play"}));
    // C is the last phase, so this click ends it and finishes the level, which clears the phase
    // and moves the saved level to 2.
    Click();
    EXPECT_EQ(TestPhase::Journal().back(), "C.Clear");
    EXPECT_EQ(gametest::CountInJournal("C.End"), 1);
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2) << "the level was finished";
    Click();
    EXPECT_EQ(gametest::CountInJournal("C.End"), 1) << "between levels there is nothing to skip";
}

TEST_F(SkipPhaseButtonTest, WithoutALevelRoadTheClickIsReported) {
    // The button has already found its command by now. Destroying that object and stepping a frame
    // leaves the button alive with no level road behind it.
    engine::Destroy(skip->launchLevelCommand->gameObject());
    world.Step();
    Click();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "SkipPhaseButton: no level is being played; nothing to skip"));
}

} // namespace

/*
 * Drives the debug panel through its buttons and toggles, then reads what changed in GameStash,
 * the player's data and the list of sets. The fixture loads the scene before a test body runs, and
 * its helpers look up the panel and buttons in the current scene at the time of the call, so they
 * find the new ones after a reload. The GameStash switches and the set data live outside the
 * scene, which the reload tests depend on. Those tests step the world after the click and then
 * read the build count to see whether a reload took place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/interface/DebugContent.h"
#include "content/scene/SceneLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/interface/DebugCallButton.h"
#include "game/interface/DebugCollectionToggle.h"
#include "game/interface/DebugScreen.h"
#include "game/interface/RestartButton.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::LogLevel;

constexpr int kScene = 0;

// The main scene's debug buttons and panel in scene 0, over a collection of three sets in
// their unlock order: Monsters at 1, Robots at 5, Beach at 9. The collection service is kept
// across loads as the game's is, and each build of the scene is counted.
class DebugScreenTest : public gametest::GameTest {
protected:
    DebugScreenTest() {
        // The switches are static and shared by the whole test program, so their values are taken
        // before the scene or a test can change them.
        stash = Stash();
        {
            engine::ConstructionScope scope;
            auto& system = engine::GameObject::Create("ModelSetSystem").AddComponent<ModelSetSystem>();
            system.modelSetData = std::make_shared<ModelSetData>();
            for (auto [type, level] : {std::pair{Monsters, 1}, {Robots, 5}, {Beach, 9}}) {
                auto set = std::make_shared<ModelSet>();
                set->setType = type;
                set->achieveLevel = level;
                system.modelSetData->modelSetList.push_back(set);
            }
            // The fixture shares ownership of the list with the system, so a test can read levels
            // and order directly and can check after a reload that the system still holds this
            // same object.
            data = system.modelSetData;
        }
        // The callback captures the fixture and runs again on a reload, so the fixture has to
        // outlive any load of this scene.
        engine::Scene::RegisterScene(kScene, [this] {
            ++builds;
            engine::ConstructionScope scope;
            DebugContent::Build(SceneLook::AddCanvas().transform());
        });
        // The first load brings the count to 1 before the test body starts. One reload therefore
        // shows as 2, and a refused one leaves it at 1.
        world.scene().LoadSceneNow(kScene);
    }
    // Restoring in the destructor also covers a test that stops early on an exception or a fatal
    // assertion, so its switches don't carry over into the next test.
    ~DebugScreenTest() override { Restore(stash); }

    struct Switches {
        bool projection, environment, fx, hideAds, epicStickers, green, hideUI, useRemote;
    };
    // The values are matched to the fields of Switches by position. As they are all bools, a
    // swapped pair would still compile and would restore the wrong switch, so keep this order
    // equal to the declaration.
    static Switches Stash() {
        return {GameStash::showRealModelOnShelves,
                GameStash::showCompleteEnvironmentOnShelves,
                GameStash::spawnCompleteFXAfterEveryModel,
                GameStash::isAdsOff,
                GameStash::useEpicStickers,
                GameStash::useGreen,
                GameStash::disableUI,
                GameStash::useRemote};
    }
    // A switch added to Switches needs a line here as well as in Stash, or its changed value stays
    // behind after the test.
    static void Restore(const Switches& s) {
        GameStash::showRealModelOnShelves = s.projection;
        GameStash::showCompleteEnvironmentOnShelves = s.environment;
        GameStash::spawnCompleteFXAfterEveryModel = s.fx;
        GameStash::isAdsOff = s.hideAds;
        GameStash::useEpicStickers = s.epicStickers;
        GameStash::useGreen = s.green;
        GameStash::disableUI = s.hideUI;
        GameStash::useRemote = s.useRemote;
    }

    // Inactive ones too.
    template <typename T>
    static std::vector<T*> All() {
        std::vector<T*> found;
        for (engine::Transform* root : engine::Scene::Current().roots())
            for (T* component : root->gameObject().GetComponentsInChildren<T>(true))
                if (!component->IsDestroying()) found.push_back(component);
        return found;
    }
    // Throws out_of_range when the scene has no panel, so a broken build ends the test instead of
    // dereferencing nothing. Don't keep the reference across a reload, because the old panel goes
    // with its scene.
    static DebugScreen& Panel() { return *All<DebugScreen>().at(0); }
    // The opening and closing buttons share one type and differ in hideButton: false finds the one
    // that opens the panel, true the one that closes it.
    static DebugCallButton& Call(bool hide) {
        for (auto* button : All<DebugCallButton>())
            if (button->hideButton == hide) return *button;
        throw std::runtime_error("no such call button");
    }
    // Opens the panel as a player would, through the button's click event, and then runs one frame
    // before the caller looks at it.
    void Open() {
        Call(false).button->onClick.Invoke();
        world.Step();
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto& toggle : Panel().Toggles()) labels.push_back(toggle->label->text());
        return labels;
    }
    // Reads the levels in the list's present order, not in unlock order, so after a sort entry i
    // belongs to entry i of Order().
    std::vector<int> AchieveLevels() const {
        std::vector<int> levels;
        for (const auto& set : data->modelSetList) levels.push_back(set->achieveLevel);
        return levels;
    }
    std::vector<ModelSetType> Order() const {
        std::vector<ModelSetType> order;
        for (const auto& set : data->modelSetList) order.push_back(set->setType);
        return order;
    }

    Switches stash;
    std::shared_ptr<ModelSetData> data;
    int builds = 0;
};

TEST_F(DebugScreenTest, TheCallButtonsOpenAndCloseThePanel) {
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    Open();
    EXPECT_TRUE(Panel().gameObject().activeSelf());
    Call(true).button->onClick.Invoke();
    EXPECT_FALSE(Panel().gameObject().activeSelf());
}

TEST_F(DebugScreenTest, OpeningMakesOneLabelledSwitchPerSetOnWhereTheSavedLevelReachesIt) {
    // Set before opening, since the switches take their state from the level when the panel opens.
    // Level 5 reaches Monsters at 1 and Robots at exactly 5 but not Beach at 9, which gives on,
    // on, off.
    PlayerData::Instance()->level.SetValue(5);
    Open();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Monsters", "Robots", "Beach"}));
    std::vector<bool> on;
    for (const auto& toggle : Panel().Toggles()) on.push_back(toggle->IsOn());
    EXPECT_EQ(on, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(AchieveLevels(), (std::vector<int>{1, 5, 9})) << "binding a switch unlocks nothing";

    Call(true).button->onClick.Invoke();
    Open();
    // Both counts are checked after one more frame: the panel's own list could hold three switches
    // while the old objects still hung under togglesSpot, making six children.
    world.Step();
    EXPECT_EQ(Panel().Toggles().size(), 3u);
    EXPECT_EQ(Panel().togglesSpot->childCount(), 3) << "the switches of the last opening are gone";
}

TEST_F(DebugScreenTest, ASetSwitchTurnedOnUnlocksItsSetAtOnceAndTurnedOffWaitsForAccept) {
    Open();
    DebugCollectionToggle& beach = *Panel().Toggles()[2];
    // Turning Beach on lowers its level from 9 to 1 during the call, with no accept and no frame
    // in between. Turning Monsters off below leaves the three levels as they were.
    beach.toggle->SetIsOn(true);
    EXPECT_EQ(AchieveLevels(), (std::vector<int>{1, 5, 1}));
    Panel().Toggles()[0]->toggle->SetIsOn(false);
    EXPECT_EQ(AchieveLevels(), (std::vector<int>{1, 5, 1}));
}

TEST_F(DebugScreenTest, AcceptWithEverySetSwitchOffLocksEverySetSortsAndReloadsKeepingTheSwitches) {
    Open();
    Panel().hideUIToggle->SetIsOn(true);
    for (const auto& toggle : Panel().Toggles()) toggle->toggle->SetIsOn(false);
    Panel().accepButton->onClick.Invoke();
    // Read before the world steps, so the locking and sorting are shown to be finished when the
    // click returns. A switch that is off gives its set level 100; with three equal levels the
    // sort must be stable to keep Monsters, Robots, Beach.
    EXPECT_EQ(AchieveLevels(), (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(Order(), (std::vector<ModelSetType>{Monsters, Robots, Beach})) << "sorted, ties kept in order";
    EXPECT_FALSE(GameStash::useRemote);
    // The reload is looked for after a frame has run: one build from the fixture and one from
    // accept make 2.
    world.Step();
    EXPECT_EQ(builds, 2) << "scene 0 again";
    EXPECT_TRUE(GameStash::disableUI);
    EXPECT_EQ(ModelSetSystem::Instance()->ModelSetData(), data) << "the sets' levels live on in memory";
}

TEST_F(DebugScreenTest, AcceptPutsTheSetsSwitchedOnFirst) {
    // Level 1 leaves only Monsters on at opening. Beach is then switched on and drops to 1, while
    // accept raises Robots, still off, to 100. Sorting 1, 100, 1 by level puts Beach ahead of
    // Robots, and the tie keeps Monsters before Beach.
    PlayerData::Instance()->level.SetValue(1);
    Open();
    Panel().Toggles()[2]->toggle->SetIsOn(true);
    Panel().accepButton->onClick.Invoke();
    EXPECT_EQ(Order(), (std::vector<ModelSetType>{Monsters, Beach, Robots}));
    EXPECT_EQ(AchieveLevels(), (std::vector<int>{1, 1, 100}));
}

// One row ties a toggle, given as a pointer to a DebugScreen member, to the static switch it
// should mirror. The member pointer lets the row exist before there is any panel; it is applied to
// the live panel inside the test.
struct PanelSwitch {
    const char* name;
    engine::Ref<engine::Toggle> DebugScreen::*toggle;
    bool* stashed;
};

class DebugSwitchTest : public DebugScreenTest, public ::testing::WithParamInterface<PanelSwitch> {};

TEST_P(DebugSwitchTest, EachSwitchShowsAndSetsItsStashValue) {
    const PanelSwitch& line = GetParam();
    // The switch is written before the panel opens, so the toggle must pick the value up at
    // opening. Both values are tried, as a toggle stuck in one state would pass with the other.
    for (bool value : {true, false}) {
        *line.stashed = value;
        Open();
        engine::Toggle& toggle = *(Panel().*line.toggle);
        EXPECT_EQ(toggle.isOn(), value);
        toggle.SetIsOn(!value);
        EXPECT_EQ(*line.stashed, !value);
        Call(true).button->onClick.Invoke();
        // The toggle stands at the opposite value here, so this is a real change and a listener
        // left attached would fire. With value true, the stash was turned false while open and has
        // to stay false now.
        toggle.SetIsOn(value);
        EXPECT_EQ(*line.stashed, !value) << "a closed panel listens to nothing";
    }
}

// The environment and effect switches are tested separately below, because changing the first also
// moves the second.
INSTANTIATE_TEST_SUITE_P(
    Table, DebugSwitchTest,
    ::testing::Values(
        PanelSwitch{"Projection", &DebugScreen::shelvesProjectionToggle, &GameStash::showRealModelOnShelves},
        PanelSwitch{"HideAds", &DebugScreen::shelvesHideAdsToggle, &GameStash::isAdsOff},
        PanelSwitch{"EpicStickers", &DebugScreen::shelvesUseEpicStickersToggle, &GameStash::useEpicStickers},
        PanelSwitch{"GreenScreen", &DebugScreen::greenScreenToggle, &GameStash::useGreen},
        PanelSwitch{"HideUI", &DebugScreen::hideUIToggle, &GameStash::disableUI}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugScreenTest, TheEnvironmentSwitchCarriesTheEffectSwitchWithIt) {
    GameStash::showCompleteEnvironmentOnShelves = true;
    GameStash::spawnCompleteFXAfterEveryModel = true;
    Open();
    engine::Toggle& environment = *Panel().shelvesEnvironmentToggle;
    engine::Toggle& fx = *Panel().shelvesFxAfterModelToggle;
    EXPECT_TRUE(fx.isOn());
    EXPECT_TRUE(fx.gameObject().activeSelf());

    // Turning the environment off clears both stash values and hides the effect toggle. Turning it
    // on again brings the effect back on, while the effect can be switched off alone without
    // touching the environment.
    environment.SetIsOn(false);
    EXPECT_FALSE(GameStash::showCompleteEnvironmentOnShelves);
    EXPECT_FALSE(GameStash::spawnCompleteFXAfterEveryModel);
    EXPECT_FALSE(fx.isOn());
    EXPECT_FALSE(fx.gameObject().activeSelf());

    environment.SetIsOn(true);
    EXPECT_TRUE(GameStash::spawnCompleteFXAfterEveryModel);
    EXPECT_TRUE(fx.isOn());
    EXPECT_TRUE(fx.gameObject().activeSelf());
    fx.SetIsOn(false);
    EXPECT_FALSE(GameStash::spawnCompleteFXAfterEveryModel);
    EXPECT_TRUE(GameStash::showCompleteEnvironmentOnShelves);
}

TEST_F(DebugScreenTest, AnEnvironmentOffOnOpeningHidesTheEffectSwitch) {
    // Both values are set before opening, so the effect toggle has to be hidden by the opening
    // itself and not by a change of the environment toggle.
    GameStash::showCompleteEnvironmentOnShelves = false;
    GameStash::spawnCompleteFXAfterEveryModel = false;
    Open();
    EXPECT_FALSE(Panel().shelvesFxAfterModelToggle->gameObject().activeSelf());
    EXPECT_FALSE(Panel().shelvesFxAfterModelToggle->isOn());
}

struct ShelvesInput {
    const char* name;
    const char* text;
};

class OpenShelvesRejectTest : public DebugScreenTest, public ::testing::WithParamInterface<ShelvesInput> {};

TEST_P(OpenShelvesRejectTest, AnythingButASetPositionIsRefusedWithNothingMarkedAndNoReload) {
    // Level 2 matches none of the sets' levels 1, 5 and 9, so a level written from any set would
    // show in the check below.
    PlayerData::Instance()->level.SetValue(2);
    Open();
    Panel().shelvesCountToOpenField->SetText(GetParam().text);
    Panel().openShelvesAcceptButton->onClick.Invoke();
    // The frame gives a wrongly requested reload time to happen before the build count is read.
    world.Step();
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "DebugScreen: "));
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2);
    EXPECT_TRUE(PlayerData::Instance()->items.Value().empty());
}

// With three sets, 3 is the first position past the end. "1x" and "1.5" start with a usable 1, so
// they catch a parser that stops at the first bad character, and the eleven-digit number does not
// fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Inputs, OpenShelvesRejectTest,
                         ::testing::Values(ShelvesInput{"Letters", "abc"}, ShelvesInput{"Empty", ""},
                                           ShelvesInput{"TrailingText", "1x"}, ShelvesInput{"Fraction", "1.5"},
                                           ShelvesInput{"Negative", "-1"}, ShelvesInput{"TheSetCount", "3"},
                                           ShelvesInput{"Huge", "99999999999"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugScreenTest, OpenShelvesMarksTheFirstSetsAndReloads) {
    Open();
    // The number is also the index of the set that supplies the new level: 2 passes Monsters and
    // Robots, and entry 2 is Beach, whose level is 9.
    Panel().shelvesCountToOpenField->SetText("2");
    Panel().openShelvesAcceptButton->onClick.Invoke();
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 9) << "the level of the set after the two marked";
    world.Step();
    EXPECT_EQ(builds, 2);
}

TEST_F(DebugScreenTest, TheRestartButtonReloadsTheSceneAndKeepsTheDebugSwitches) {
    Open();
    Panel().hideUIToggle->SetIsOn(true);
    Panel().greenScreenToggle->SetIsOn(true);
    // The two switches were changed without accept, so their values after the reload come from the
    // static stash alone. Panel() below finds the panel of the second build.
    engine::FindObjectOfType<RestartButton>()->button->onClick.Invoke();
    world.Step();
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(GameStash::disableUI);
    EXPECT_TRUE(GameStash::useGreen);
    EXPECT_FALSE(Panel().gameObject().activeSelf()) << "a fresh panel, closed";
}

} // namespace

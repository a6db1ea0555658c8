/*
 * Plays the main scene from its start and checks what the player is told on the way: hints,
 * progress dots, level number and settings screen. The fixture registers the scene, and StartLevel
 * loads it, starts the game and moves past the choice, so a test begins on the foil step. From
 * there the tests drive the game through LaunchLevelCommand instead of playing the steps, and read
 * the results from the screens UIScreens hands out. Much of the state sits in singletons and
 * statics, such as PlayerData and GameStash.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scene/MainScene.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/CommandInvoker.h"
#include "game/core/GameStash.h"
#include "game/core/LaunchLevelCommand.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/interface/CapsulePhaseScreen.h"
#include "game/interface/CrashPhaseScreen.h"
#include "game/interface/FoilPhaseScreen.h"
#include "game/interface/LevelProgressWidget.h"
#include "game/interface/LinkPhaseScreen.h"
#include "game/interface/StickerPhaseScreen.h"
#include "game/interface/LocationPhaseScreen.h"
#include "game/interface/Moravel.h"
#include "game/interface/SettingsScreen.h"
#include "game/interface/UIScreens.h"
#include "game/phases/assembly/LinkModel.h"
#include "tests/game/support/GameTest.h"

namespace {

// Used both to register the scene and to load it; the two must agree.
constexpr int kScene = 71;

// The shipped scene playing its level of the foil and crash steps, the loading screen gone.
class HudSceneTest : public gametest::GameTest {
protected:
    // Loaders and scene are registered here, before StartLevel asks for the scene by its number.
    HudSceneTest() {
        engine::RegisterEngineAssetLoaders();
        engine::Scene::RegisterScene(kScene, MainScene::Build);
    }

    // The order matters: load the scene, drop the loading screen, set up Moravel, start the game,
    // then pass the choice. Tests call this first, since the widgets they look up belong to the
    // loaded scene.
    void StartLevel() {
        ASSERT_TRUE(world.scene().LoadSceneNow(kScene));
        for (engine::Transform* root : engine::Scene::Current().roots())
            if (engine::Transform* loading = root->FindDeepChild("LoadingScreen")) engine::Destroy(loading->gameObject());
        world.Step();
        // As the loader does before the game starts.
        Moravel::init(MoravelConfig());
        Runtime::Instance()->StartGame();
        world.Step();
        PassTheChoice();
    }

    // The choice, off the widget's row, passed by hand: the steps play their unchosen default,
    // and the finish, with no set, counts the level at once.
    void PassTheChoice() {
        // Makes sure the game really stands at the choice; otherwise the next command would skip
        // one of the steps under test.
        ASSERT_EQ(Screens().CurrentScreen(), TypeScreen::CHOICE_PHASE_SCREEN);
        CommandInvoker::Instance()->GetCommand<LaunchLevelCommand>()->ToNextPhase();
        // Leaves time for the next screen to come in; the hint is later expected at its full scale
        // after the same wait.
        world.StepSeconds(1.2);
    }

    // Loads a toy at once, without waiting for frames, and leaves it in the static
    // GameStash::linkModel, where the assembly step can pick it up.
    static void StashToy() {
        auto toy = engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<engine::ObjectTemplate>("Heroes_Captain").WaitForCompletion();
        // Checks the result twice: that there is one at all, and that the template it points to is
        // not null.
        ASSERT_TRUE(toy && *toy);
        GameStash::linkModel = engine::Instantiate(*toy).GetComponent<LinkModel>();
    }

    static UI::UIScreens& Screens() { return *UI::UIScreens::Instance(); }
    // Reads the first Text under the progress widget, so a text added ahead of the counter would
    // be returned in its place.
    static std::string Counter() {
        auto* widget = Screens().GetElement<UI::LevelProgressWidget>();
        return widget->GetComponentInChildren<engine::Text>()->text();
    }
};

// Each step shows its own hint; the row has a dot a step, the current one active and the ones
// before it completed.
TEST_F(HudSceneTest, EachStepShowsItsHintTheDotRowTheLevelAndTheGear) {
    StartLevel();
    struct Step {
        TypeScreen screen;
        UI::PhaseHudScreen* hud;
        const char* hint;
    };
    // Listed in the order ToNextPhase visits them, because the loop moves on once per row and
    // expects that row's screen.
    const Step steps[] = {{TypeScreen::FOIL_PHASE_SCREEN, Screens().GetElement<UI::FoilPhaseScreen>(), "Peel off the wrapper!"},
                          {TypeScreen::CRASH_PHASE_SCREEN, Screens().GetElement<UI::CrashPhaseScreen>(), "Break the chocolate!"},
                          {TypeScreen::CAPSULE_PHASE_SCREEN, Screens().GetElement<UI::CapsulePhaseScreen>(), "Open the capsule!"},
                          {TypeScreen::LINK_PHASE_SCREEN, Screens().GetElement<UI::LinkPhaseScreen>(), "Build your toy!"},
                          {TypeScreen::STICKER_PHASE_SCREEN, Screens().GetElement<UI::StickerPhaseScreen>(), "Add some stickers!"},
                          {TypeScreen::LOCATION_LINK_SCREEN, Screens().GetElement<UI::LocationPhaseScreen>(), "Find it a cosy spot!"}};
    auto* widget = Screens().GetElement<UI::LevelProgressWidget>();
    // Six dots for six steps: the choice has none.
    ASSERT_EQ(widget->Steps().size(), std::size(steps));
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].hint);
        // The first step is already showing after StartLevel, so the phase is advanced from the
        // second row on.
        if (i > 0) {
            // The capsule skipped by hand hands out no toy: the assembly step gets one, as it would.
            if (steps[i].screen == TypeScreen::LINK_PHASE_SCREEN) StashToy();
            CommandInvoker::Instance()->GetCommand<LaunchLevelCommand>()->ToNextPhase();
            world.StepSeconds(1.2);
        }
        ASSERT_EQ(Screens().CurrentScreen(), steps[i].screen);
        ASSERT_NE(steps[i].hud, nullptr);
        EXPECT_TRUE(steps[i].hud->gameObject().activeInHierarchy());
        EXPECT_NEAR(steps[i].hud->infoPanel->transform().localScale().x, 1, 1e-5f) << "the hint popped in";
        EXPECT_EQ(steps[i].hud->infoPanel->GetComponentInChildren<engine::Text>()->text(), steps[i].hint);
        // On the third step, i = 2, dots 0 and 1 are completed, dot 2 is active and dots 3 to 5
        // are clear.
        for (size_t dot = 0; dot < std::size(steps); ++dot)
            EXPECT_EQ(widget->Steps()[dot]->CurrentState(), dot < i    ? LevelWidgetStep::StepState::Completed
                                                            : dot == i ? LevelWidgetStep::StepState::Active
                                                                       : LevelWidgetStep::StepState::Clear)
                << dot;
        EXPECT_TRUE(widget->gameObject().activeInHierarchy());
        // Checked at each step, as the number must hold still until the whole level is finished.
        EXPECT_EQ(Counter(), "Level 1");
    }
    auto* settings = Screens().GetElement<UI::SettingsScreen>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->gameObject().activeInHierarchy());
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
}

TEST_F(HudSceneTest, TheNextLevelComesUpWithItsOwnNumber) {
    StartLevel();
    ASSERT_EQ(Counter(), "Level 1");
    // Six moves from the foil step run off the end of the level. No frame passes between them, so
    // no toy is stashed for the assembly step here.
    for (int step = 0; step < 6; ++step) CommandInvoker::Instance()->GetCommand<LaunchLevelCommand>()->ToNextPhase();
    // The level counts up within the last command itself, before another frame has run.
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2);
    // One frame brings up the new level's choice, which PassTheChoice insists on finding.
    world.Step();
    PassTheChoice();
    EXPECT_EQ(Screens().CurrentScreen(), TypeScreen::FOIL_PHASE_SCREEN);
    EXPECT_EQ(Counter(), "Level 2");
    auto* widget = Screens().GetElement<UI::LevelProgressWidget>();
    // The row is rebuilt and not added to: still 6 dots, not 12.
    ASSERT_EQ(widget->Steps().size(), 6u) << "a fresh row";
    EXPECT_EQ(widget->Steps()[0]->CurrentState(), LevelWidgetStep::StepState::Active);
}

} // namespace

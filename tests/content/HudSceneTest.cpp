#include <gtest/gtest.h>

#include <string>

#include "content/scene/MainScene.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/CommandInvoker.h"
#include "game/core/LaunchLevelCommand.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/interface/CrashPhaseScreen.h"
#include "game/interface/LevelProgressWidget.h"
#include "game/interface/Moravel.h"
#include "game/interface/SettingsScreen.h"
#include "game/interface/UIScreens.h"
#include "tests/game/support/GameTest.h"

namespace {

constexpr int kScene = 71;

// The shipped scene playing its level of one crash step, the loading screen gone.
class HudSceneTest : public gametest::GameTest {
protected:
    HudSceneTest() {
        engine::RegisterEngineAssetLoaders();
        engine::Scene::RegisterScene(kScene, MainScene::Build);
    }

    void StartLevel() {
        ASSERT_TRUE(world.scene().LoadSceneNow(kScene));
        for (engine::Transform* root : engine::Scene::Current().roots())
            if (engine::Transform* loading = root->FindDeepChild("LoadingScreen")) engine::Destroy(loading->gameObject());
        world.Step();
        // As the loader does before the game starts.
        Moravel::init(MoravelConfig());
        Runtime::Instance()->StartGame();
        world.StepSeconds(1.2);
    }

    static UI::UIScreens& Screens() { return *UI::UIScreens::Instance(); }
    static std::string Counter() {
        auto* widget = Screens().GetElement<UI::LevelProgressWidget>();
        return widget->GetComponentInChildren<engine::Text>()->text();
    }
};

TEST_F(HudSceneTest, TheCrashStepShowsItsHintTheOneDotRowTheLevelAndTheGear) {
    StartLevel();
    ASSERT_EQ(Screens().CurrentScreen(), TypeScreen::CRASH_PHASE_SCREEN);
    auto* crash = Screens().GetElement<UI::CrashPhaseScreen>();
    ASSERT_NE(crash, nullptr);
    EXPECT_TRUE(crash->gameObject().activeInHierarchy());
    EXPECT_NEAR(crash->infoPanel->transform().localScale().x, 1, 1e-5f) << "the hint popped in";
    EXPECT_EQ(crash->infoPanel->GetComponentInChildren<engine::Text>()->text(), "Break the chocolate!");
    auto* widget = Screens().GetElement<UI::LevelProgressWidget>();
    ASSERT_EQ(widget->Steps().size(), 1u);
    EXPECT_EQ(widget->Steps()[0]->CurrentState(), LevelWidgetStep::StepState::Active);
    EXPECT_TRUE(widget->gameObject().activeInHierarchy());
    EXPECT_EQ(Counter(), "Level 1");
    auto* settings = Screens().GetElement<UI::SettingsScreen>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->gameObject().activeInHierarchy());
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
}

TEST_F(HudSceneTest, TheNextLevelComesUpWithItsOwnNumber) {
    StartLevel();
    ASSERT_EQ(Counter(), "Level 1");
    CommandInvoker::Instance()->GetCommand<LaunchLevelCommand>()->ToNextPhase();
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2);
    world.StepSeconds(1.2);
    EXPECT_EQ(Screens().CurrentScreen(), TypeScreen::CRASH_PHASE_SCREEN);
    EXPECT_EQ(Counter(), "Level 2");
    auto* widget = Screens().GetElement<UI::LevelProgressWidget>();
    ASSERT_EQ(widget->Steps().size(), 1u) << "a fresh row";
    EXPECT_EQ(widget->Steps()[0]->CurrentState(), LevelWidgetStep::StepState::Active);
}

} // namespace

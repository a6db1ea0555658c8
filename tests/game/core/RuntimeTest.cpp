/*
 * Drives Runtime through the test world and reads what it leaves behind: the commands that ran,
 * log lines, a static flag, a shader global and the frame rate. Tests that vary the settings build
 * a MoravelGameConfig and pass it on through UseGameConfig before they call Runtime. The
 * first-launch test plays a level and samples the flag at each phase call. The last test loads one
 * scene twice and compares the two Runtime instances.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Shader.h"
#include "game/collection/FinishGameCommand.h"
#include "game/collection/FinishGameCommandLinear.h"
#include "game/core/CommandInvoker.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/SpineScene.h"
#include "tests/game/support/TestPhase.h"

namespace {

// Both recording commands append here, so a case sees which one ran and that it ran once. The list
// outlives a single case and has to be cleared before each call.
std::vector<std::string> executed;

class RecordingFinish : public FinishGameCommand {
public:
    void Execute() override { executed.push_back("FinishGameCommand"); }
};

class RecordingLinearFinish : public FinishGameCommandLinear {
public:
    void Execute() override { executed.push_back("FinishGameCommandLinear"); }
};

void UseGameConfig(const MoravelGameConfig& config) {
    PublisherSettings settings;
    settings.gameConfig = config;
    MoravelInternal::QvManager::Instance().Configure(settings);
}

using RuntimeTest = gametest::GameTest;

TEST_F(RuntimeTest, FinishGameExecutesTheLinearFinishOnlyWhenCompleteFullKeeperIsOne) {
    {
        // Start-up steps wait for the closing brace of this block, so the invoker already has both
        // commands as children when its own steps run.
        engine::ConstructionScope scope;
        auto& invoker = engine::GameObject::Create("CommandInvoker");
        invoker.AddComponent<CommandInvoker>();
        for (int i = 0; i < 2; ++i) {
            auto& child = engine::GameObject::Create(i == 0 ? "finish" : "linear");
            child.transform().SetParent(&invoker.transform(), false);
            if (i == 0) child.AddComponent<RecordingFinish>();
            else child.AddComponent<RecordingLinearFinish>();
        }
    }
    const std::pair<int, const char*> cases[] = {
        {1, "FinishGameCommandLinear"}, {0, "FinishGameCommand"}, {2, "FinishGameCommand"}, {-1, "FinishGameCommand"}};
    // The cases 2 and -1 show that the choice tests for exactly 1 and not for a non-zero value.
    for (auto [completeFullKeeper, expected] : cases) {
        MoravelGameConfig config;
        config.completeFullKeeper = completeFullKeeper;
        UseGameConfig(config);
        executed.clear();
        Runtime::Instance()->FinishGame();
        EXPECT_EQ(executed, std::vector<std::string>{expected}) << "completeFullKeeper " << completeFullKeeper;
    }
}

TEST_F(RuntimeTest, CheckForBannerShowsTheBannerFromTheThirdGlobalLevelWhenTheBannerIsActive) {
    struct Case {
        int globalLevel;
        int bannerActive;
        bool shown;
    };
    // Level 3 is the first to show the banner, and bannerActive has to be exactly 1: with 2, even
    // level 9 shows none.
    const Case cases[] = {{1, 1, false}, {2, 1, false}, {3, 1, true}, {9, 1, true}, {3, 0, false}, {9, 2, false}};
    for (const Case& c : cases) {
        MoravelGameConfig config;
        config.bannerActive = c.bannerActive;
        UseGameConfig(config);
        PlayerData::Instance()->globalLevel.SetValue(c.globalLevel);
        // Earlier cases log the same line, so each count has to start from an empty log.
        world.ClearLog();
        Runtime::Instance()->CheckForBanner();
        EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "Moravel: banner shown"), c.shown ? 1 : 0)
            << "global level " << c.globalLevel << ", bannerActive " << c.bannerActive;
    }
}

TEST_F(RuntimeTest, TheDefaultConfigurationShowsTheBannerFromTheThirdLevelOn) {
    // No configuration is set here, so the result rests on the settings the fixture starts with.
    PlayerData::Instance()->globalLevel.SetValue(3);
    Runtime::Instance()->CheckForBanner();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "Moravel: banner shown"));
}

TEST_F(RuntimeTest, IsFirstLaunchReadsTrueDuringTheFirstLaunchOnlyAndStaysFalseAfterwards) {
    std::vector<std::pair<std::string, bool>> seen;
    // Sampling the flag inside each call shows when it drops: it is still true in A.Play and
    // already false in A.End.
    gametest::TestPhase::Observer() = [&](gametest::TestPhase& phase, std::string_view call) {
        seen.emplace_back(phase.label + "." + std::string(call), Runtime::isFirstLaunch);
    };
    gametest::BuildSpineScene({gametest::MakeLevel({{"A"}})});
    Runtime::Instance()->StartGame();
    world.Step();
    EXPECT_FALSE(Runtime::isFirstLaunch);
    gametest::TestPhase::Find("A")->Complete(); // the finish starts the next level
    world.Step();

    using Seen = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(seen, (Seen{{"A.Initialize", true}, {"A.Play", true}, {"A.End", false}, {"A.Clear", false},
                          {"A.Initialize", false}, {"A.Play", false}}));
}

TEST_F(RuntimeTest, AReloadedSceneSetsUpItsOwnRuntimeAgainWithTheCurrentGreenSwitch) {
    engine::Scene::RegisterScene(41, [] { engine::GameObject::Create("Runtime").AddComponent<Runtime>(); });
    world.scene().LoadSceneNow(41);
    int first = Runtime::Instance()->GetInstanceID();
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_UseGreen"), 0.0f);
    // Any rate other than 60 will do: the 60 read below then has to come from the new Runtime's
    // set-up.
    engine::Application::SetTargetFrameRate(30);
    GameStash::useGreen = true; // as the debug screen does before it reloads

    engine::LoadScene(41);
    // The new scene is in place after this step. The switch is put back only then, once the new
    // Runtime has read it.
    world.Step();
    GameStash::useGreen = false;

    EXPECT_NE(Runtime::Instance()->GetInstanceID(), first);
    // A Runtime that Instance creates itself sits on an object named "[Runtime]", so the plain
    // name shows that the scene's own component was found.
    EXPECT_EQ(Runtime::Instance()->gameObject().name(), "Runtime");
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_UseGreen"), 1.0f);
}

} // namespace

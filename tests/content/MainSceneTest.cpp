#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/phases/EggsStandInPhase.h"
#include "content/scene/MainScene.h"
#include "content/scene/SceneLook.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Haptics.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/collection/FinishGameCommand.h"
#include "game/collection/FinishGameCommandLinear.h"
#include "game/core/AddressablesStaticCatalog.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/CommandInvoker.h"
#include "game/core/Database.h"
#include "game/core/LaunchLevelCommand.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/core/StartGameCommand.h"
#include "game/interface/Sound.h"
#include "game/interface/TapTutorialScreen.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/game/support/GameTest.h"

namespace {

constexpr int kScene = 70;

class MainSceneTest : public gametest::GameTest {
protected:
    MainSceneTest() {
        // What the app does before its first scene.
        engine::RegisterEngineAssetLoaders();
        engine::Scene::RegisterScene(kScene, MainScene::Build);
    }

    void Build() { ASSERT_TRUE(world.scene().LoadSceneNow(kScene)); }

    static engine::GameObject* Named(const std::string& name) {
        for (engine::Transform* root : engine::Scene::Current().roots())
            if (engine::Transform* found = root->gameObject().name() == name ? root : root->FindDeepChild(name)) return &found->gameObject();
        return nullptr;
    }

    template <typename Command>
    static void ExpectRegisteredAndHidden() {
        Command* command = CommandInvoker::Instance()->GetCommand<Command>();
        ASSERT_NE(command, nullptr);
        EXPECT_FALSE(command->gameObject().activeSelf());
    }
};

TEST_F(MainSceneTest, HoldsWhatTheLevelRoadAndTheLoaderNeed) {
    Build();
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, "")) << world.log().front().text;
    ASSERT_TRUE(Database::Instance()->DatabaseCollection());
    EXPECT_EQ(Database::Instance()->DatabaseCollection()->levelDatabase->Datas().size(), 1u);
    EXPECT_EQ(Database::Instance()->DatabaseCollection()->stickerSetsDatabase->Datas().size(), 4u);
    ExpectRegisteredAndHidden<StartGameCommand>();
    ExpectRegisteredAndHidden<LaunchLevelCommand>();
    ExpectRegisteredAndHidden<FinishGameCommand>();
    ExpectRegisteredAndHidden<FinishGameCommandLinear>();
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(engine::Camera::main()->backgroundColor(), SceneLook::kSkyTop);
    // The catalogue names the toys, as the saved progress will.
    const engine::AssetEntry* toy = engine::Scene::Current().System<engine::AssetSystem>().catalog().FindByName("Heroes_Captain");
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(Code::Utility::AddressablesStaticCatalog::GetNameFromGUID(toy->guid), "Heroes_Captain");
}

// The loader finds its bar by name; the bar sits in the loading screen, drawn above the rest.
TEST_F(MainSceneTest, TheLoadingBarIsAnEmptyFillFromTheLeftOnTopOfTheCanvas) {
    Build();
    engine::GameObject* bar = Named("LoadingBar");
    ASSERT_NE(bar, nullptr);
    auto* image = bar->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type(), engine::Image::Type::Filled);
    EXPECT_EQ(image->fillMethod(), engine::Image::FillMethod::Horizontal);
    EXPECT_EQ(image->fillOrigin(), static_cast<int>(engine::Image::OriginHorizontal::Left));
    EXPECT_EQ(image->fillAmount(), 0);
    engine::GameObject* screen = Named("LoadingScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(bar->transform().parent()->parent(), &screen->transform()) << "on its track, on the loading screen";
    engine::Transform& canvas = *screen->transform().parent();
    ASSERT_NE(canvas.gameObject().GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(canvas.GetChild(canvas.childCount() - 1), &screen->transform());
}

TEST_F(MainSceneTest, AReloadBuildsItAgainWithoutComplaint) {
    Build();
    engine::LoadScene(kScene);
    world.Step(2);
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
    EXPECT_EQ(engine::FindObjectsOfType<engine::Camera>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<engine::Canvas>().size(), 1u);
}

TEST_F(MainSceneTest, StartUpNamesWhatIsWrongWithTheContentAndGoesOn) {
    engine::Scene::Current().System<engine::AssetSystem>().catalog().Register("0000000000000000000000000000beef", "OldToy",
                                                                                  "template", "OldToy");
    Build();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error,
                             "Content check: catalogue entry \"OldToy\" (0000000000000000000000000000beef) names template \"OldToy\""));
    EXPECT_NE(engine::FindObjectOfType<CommandInvoker>(), nullptr);
}

// Until the level's steps exist, its one phase shows what start-up preloaded and waits for a tap.
class StandInTest : public MainSceneTest {
protected:
    void PreloadEggsOf(std::initializer_list<int> sets) {
        const auto& collection = ModelSetSystem::Instance()->ModelSetData();
        ASSERT_TRUE(collection);
        for (int i : sets) Code::Utility::AddressablesUtility::PreloadAssetAsync(collection->modelSetList.at(i)->eggPrefab);
        world.Step();
    }

    // What the loader does once the game has started: its screen takes every touch while it shows.
    void EndStartUp() {
        engine::Destroy(*Named("LoadingScreen"));
        world.Step();
    }

    void Tap(int pointer = -1) {
        engine::Scene::Current().System<engine::InputSystem>().PointerDown(pointer, {270, 480});
        engine::Scene::Current().System<engine::InputSystem>().PointerUp(pointer, {270, 480});
    }

    static engine::Camera& ReferenceView(EggsStandInPhase& phase) {
        return *phase.transform().FindDeepChild("ReferenceCamera")->gameObject().GetComponent<engine::Camera>();
    }
};

TEST_F(StandInTest, ShowsThePreloadedEggsTakenFromTheTableAndCompletesTheLevelOnATap) {
    Build();
    EndStartUp();
    PreloadEggsOf({0, 1});
    Runtime::Instance()->StartGame();
    world.Step(2);
    auto* phase = engine::FindObjectOfType<EggsStandInPhase>();
    ASSERT_NE(phase, nullptr);
    EXPECT_EQ(phase->eggCount(), 2);
    EXPECT_EQ(phase->transform().childCount(), 3) << "two eggs and the reference view";
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Warning, "was not preloaded"));

    Tap();
    world.Step();
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2);
    EXPECT_EQ(engine::FindObjectOfType<EggsStandInPhase>(), nullptr) << "the finished level's phase is gone";
    world.Step(2);
    ASSERT_NE(engine::FindObjectOfType<EggsStandInPhase>(), nullptr) << "the next level starts";
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2) << "one tap finishes one level";
}

// The main camera flies to the phase's view in 0.5 s at an even pace while the tap overlay
// fades in; the first touch the hub gets hides it, chimes, buzzes once and ends the level.
TEST_F(StandInTest, FramesTheEggFromItsViewUnderTheTapOverlayAndTheFirstTouchEndsTheLevel) {
    engine::RecordingHapticsBackend& haptics = engine::Haptics::Reset();
    PlayerData::Instance()->settings.EditValue().isVibrationEnable = true;
    PlayerData::Instance()->settings.Save();
    Build();
    EndStartUp();
    PreloadEggsOf({0});
    engine::Camera& main = *engine::Camera::main();
    const engine::Vector3 start = main.transform().position();
    Runtime::Instance()->StartGame();
    world.Step(2);
    auto* phase = engine::FindObjectOfType<EggsStandInPhase>();
    ASSERT_NE(phase, nullptr);
    const engine::Camera& view = ReferenceView(*phase);
    EXPECT_FALSE(view.enabled()) << "only its pose and lens are read";
    auto* tap = engine::FindObjectOfType<TapTutorialScreen>();
    ASSERT_NE(tap, nullptr) << "the overlay shows";

    world.StepSeconds(0.25);
    float travelled = engine::Vector3::Distance(start, main.transform().position()) /
                      engine::Vector3::Distance(start, view.transform().position());
    EXPECT_NEAR(travelled, 0.5f, 0.08f) << "linear, half way at half time";
    world.StepSeconds(0.3);
    EXPECT_EQ(main.transform().position(), view.transform().position());
    EXPECT_EQ(main.transform().rotation(), view.transform().rotation());
    EXPECT_FLOAT_EQ(main.fieldOfView(), view.fieldOfView());
    EXPECT_EQ(tap->CanvasGroup()->alpha(), 1);
    EXPECT_TRUE(tap->hand->activeSelf()) << "the hand plays once the overlay is in";

    // Two fingers down in one frame: the first ends the level, the second finds no handler.
    Tap(0);
    Tap(1);
    world.Step();
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2);
    EXPECT_EQ(engine::testing::VoicesOf(Sound::Instance()->uISounds.crashPhaseComplete->clips[0]).size(), 1u);
    EXPECT_EQ(haptics.played().size(), 1u);
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, "")) << world.log().back().text;
    world.StepSeconds(0.35);
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2);
    auto* next = engine::FindObjectOfType<EggsStandInPhase>();
    ASSERT_NE(next, nullptr) << "the next level plays";
    EXPECT_NE(next, phase);
    EXPECT_NE(engine::FindObjectOfType<TapTutorialScreen>(), nullptr) << "shown again for the next level";
    engine::Haptics::Reset();
}

// With the saved vibration off (the default) the ending tap gives no haptic; before the phase
// plays a touch ends nothing.
TEST_F(StandInTest, ATouchBeforeThePhasePlaysIsIgnoredAndTheDefaultSettingsGiveNoHaptic) {
    engine::RecordingHapticsBackend& haptics = engine::Haptics::Reset();
    Build();
    EndStartUp();
    Tap();
    world.Step();
    Runtime::Instance()->StartGame();
    world.Step(2);
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 1);
    Tap();
    world.Step();
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2);
    EXPECT_TRUE(haptics.played().empty());
    engine::Haptics::Reset();
}

TEST_F(StandInTest, WithNothingPreloadedShowsNoEggAndLoadsNone) {
    Build();
    Runtime::Instance()->StartGame();
    world.Step(2);
    auto* phase = engine::FindObjectOfType<EggsStandInPhase>();
    ASSERT_NE(phase, nullptr);
    EXPECT_EQ(phase->eggCount(), 0);
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Info, "Loading asset: Egg_"));
}

} // namespace

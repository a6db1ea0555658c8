#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/templates/ChocolateShellTemplate.h"
#include "content/scene/GameLayers.h"
#include "content/scene/MainScene.h"
#include "content/scene/SceneLook.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/device/Haptics.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/collection/FinishGameCommand.h"
#include "game/collection/FinishGameCommandLinear.h"
#include "game/core/AddressablesStaticCatalog.h"
#include "game/core/CommandInvoker.h"
#include "game/core/CustomDepthRenderFeature.h"
#include "game/core/GameStash.h"
#include "game/core/Database.h"
#include "game/core/LaunchLevelCommand.h"
#include "game/core/LevelData.h"
#include "game/core/LevelPhase.h"
#include "game/core/LevelsDatabase.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/core/StartGameCommand.h"
#include "game/interface/Sound.h"
#include "game/interface/CrashTutorialScreen.h"
#include "game/interface/FoilTutorialScreen.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/crash/StandartCrashPhase.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/CrashDrags.h"
#include "tests/content/ShippedSceneTest.h"

namespace {

class MainSceneTest : public ShippedSceneTest {
protected:
    // The shipped levels cut down to their step of record type `Step`.
    template <typename Step>
    static void KeepOnlyStep() {
        for (const auto& level : Database::Instance()->DatabaseCollection()->levelDatabase->Datas())
            std::erase_if(level->levelPhases, [](const auto& phase) { return dynamic_cast<const Step*>(phase.get()) == nullptr; });
    }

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
    EXPECT_EQ(Database::Instance()->DatabaseCollection()->levelDatabase->Datas().size(), 4u);
    EXPECT_EQ(Database::Instance()->DatabaseCollection()->stickerSetsDatabase->Datas().size(), 6u);
    ExpectRegisteredAndHidden<StartGameCommand>();
    ExpectRegisteredAndHidden<LaunchLevelCommand>();
    ExpectRegisteredAndHidden<FinishGameCommand>();
    ExpectRegisteredAndHidden<FinishGameCommandLinear>();
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(engine::Camera::main()->backgroundColor(), SceneLook::kSkyTop);
    EXPECT_EQ(engine::Layers::NameToLayer("choose"), GameLayers::kChoose);
    EXPECT_EQ(engine::Layers::NameToLayer("topLayer"), GameLayers::kTopLayer);
    // The catalogue names the toys, as the saved progress will.
    const engine::AssetEntry* toy = engine::Scene::Current().System<engine::AssetSystem>().catalog().FindByName("Heroes_Captain");
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(Code::Utility::AddressablesStaticCatalog::GetNameFromGUID(toy->guid), "Heroes_Captain");
}

// The render configuration sets the depth pre-pass up switched off: no shader reads it.
TEST_F(MainSceneTest, TheDepthPrepassFeatureIsThereAndSwitchedOff) {
    Build();
    CustomDepthRenderFeature* feature = CustomDepthRenderFeature::Instance();
    ASSERT_NE(feature, nullptr);
    EXPECT_FALSE(feature->isActive());
    EXPECT_EQ(feature->depthMask, engine::Layers::GetMask("Default"));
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
    engine::LoadScene(kMainScene);
    world.Step(2);
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
    // The main camera, the interface camera and the shelves view's pose: one each.
    EXPECT_EQ(engine::FindObjectsOfType<engine::Camera>().size(), 3u);
    // The main canvas and the fake ad's own.
    EXPECT_EQ(engine::FindObjectsOfType<engine::Canvas>().size(), 2u);
}

TEST_F(MainSceneTest, StartUpNamesWhatIsWrongWithTheContentAndGoesOn) {
    engine::Scene::Current().System<engine::AssetSystem>().catalog().Register("0000000000000000000000000000beef", "OldToy",
                                                                                  "template", "OldToy");
    Build();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error,
                             "Content check: catalogue entry \"OldToy\" (0000000000000000000000000000beef) names template \"OldToy\""));
    EXPECT_NE(engine::FindObjectOfType<CommandInvoker>(), nullptr);
}

// The shipped level's first step: the peel's overlay comes as the camera arrives on the first
// play ever, and only after three seconds untouched once it has been seen.
class FoilStepTest : public MainSceneTest {
protected:
    void StartLevel() {
        Build();
        // From the foil on: the choice is played by tests of its own.
        for (const auto& level : Database::Instance()->DatabaseCollection()->levelDatabase->Datas())
            std::erase_if(level->levelPhases, [](const auto& phase) { return dynamic_cast<const ChoiceLevelPhase*>(phase.get()); });
        engine::Destroy(*Named("LoadingScreen"));
        world.Step();
        Runtime::Instance()->StartGame();
        world.Step(2);
        ASSERT_TRUE(world.HasLog(engine::LogLevel::Info, "foil chunk start"));
    }
    static bool OverlayShows() { return engine::FindObjectOfType<FoilTutorialScreen>() != nullptr; }
};

TEST_F(FoilStepTest, TheOverlayComesWithTheCameraOnTheFirstPlayAndAfterThreeSecondsOnLaterOnes) {
    StartLevel();
    world.StepSeconds(0.8);
    EXPECT_FALSE(OverlayShows()) << "not before the camera arrives";
    world.StepSeconds(0.2);
    EXPECT_TRUE(OverlayShows());
    EXPECT_TRUE(PlayerData::Instance()->tutorials.Value().foilEggShowed);

    StartLevel();
    world.StepSeconds(1);
    EXPECT_FALSE(OverlayShows()) << "seen before: not at the camera's arrival";
    world.StepSeconds(2.8);
    EXPECT_FALSE(OverlayShows());
    world.StepSeconds(0.3);
    EXPECT_TRUE(OverlayShows()) << "three seconds after the camera arrived";
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
}

// The crash step of the shipped level, played alone: its standard variant at its view, the egg
// broken by the player's drags.
class CrashStepTest : public MainSceneTest {
protected:
    // The main scene with levels of the crash step alone: the steps around it go.
    void Build() {
        MainSceneTest::Build();
        KeepOnlyStep<CrashLevelPhase>();
    }

    // What the loader does once the game has started: its screen takes every touch while it shows.
    void EndStartUp() {
        engine::Destroy(*Named("LoadingScreen"));
        world.Step();
    }

    // The mouse sweeping the egg from the next frame on, as the e2e runs script it.
    void Drag(double seconds) {
        auto script = engine::InputScript::Parse(engine::testing::CrashDrags(0, seconds), "drags");
        ASSERT_TRUE(script.ok()) << script.error;
        engine::Scene::Current().System<engine::ScriptedInput>().Play(std::move(script.events));
    }

    static StandartCrashPhase* Variant() { return engine::FindObjectOfType<StandartCrashPhase>(); }

    static int KilledParts(const StandartCrashPhase& variant) {
        int killed = 0;
        for (const auto& part : variant.chocolateEgg->EggParts()) killed += part->IsKilled();
        return killed;
    }

    // Frames until `done`, at most `seconds`; the seconds taken. Notes how many parts of the
    // variant's shell were dead at each second of it.
    template <typename Done>
    double StepUntil(Done done, double seconds, std::vector<int>* killedEachSecond = nullptr) {
        int frames = 0;
        for (; !done() && frames < seconds * 60; ++frames) {
            StandartCrashPhase* variant = Variant();
            if (killedEachSecond && variant && variant->chocolateEgg && frames % 60 == 0)
                killedEachSecond->push_back(KilledParts(*variant));
            world.Step();
        }
        return frames / 60.0;
    }
};

// Portrait: the egg in its cup stands in the middle of the screen, about half its width; the
// camera flies there in 0.5 s at an even pace, the mallet comes in from off screen, and the
// first crash ever shows the overlay as the camera arrives.
TEST_F(CrashStepTest, FramesTheEggInItsCupFromItsViewAndBringsTheMalletInFromOffScreen) {
    Build();
    EndStartUp();
    engine::Camera& main = *engine::Camera::main();
    const engine::Vector3 start = main.transform().position();
    Runtime::Instance()->StartGame();
    world.Step(2);
    StandartCrashPhase* variant = Variant();
    ASSERT_NE(variant, nullptr);
    ASSERT_NE(variant->chocolateEgg, nullptr);
    EXPECT_EQ(variant->chocolateEgg->EggParts().size(), ChocolateShellTemplate::Tiles().size());
    EXPECT_EQ(variant->chocolateEgg->transform().parent(), variant->chocolateEggPlace.get());
    const engine::Camera& view = *variant->phaseView;
    EXPECT_FALSE(view.enabled()) << "only its pose and lens are read";
    EXPECT_EQ(engine::FindObjectOfType<CrashTutorialScreen>(), nullptr) << "not before the camera arrives";

    world.StepSeconds(0.25);
    float travelled = engine::Vector3::Distance(start, main.transform().position()) /
                      engine::Vector3::Distance(start, view.transform().position());
    EXPECT_NEAR(travelled, 0.5f, 0.08f) << "linear, half way at half time";
    world.StepSeconds(0.3);
    EXPECT_EQ(main.transform().position(), view.transform().position());
    EXPECT_EQ(main.transform().rotation(), view.transform().rotation());
    EXPECT_FLOAT_EQ(main.fieldOfView(), view.fieldOfView());
    EXPECT_NE(engine::FindObjectOfType<CrashTutorialScreen>(), nullptr) << "the first crash ever shows the overlay";
    EXPECT_TRUE(PlayerData::Instance()->tutorials.Value().crashEggShowed);

    const engine::Vector3 centre = variant->chocolateEgg->transform().position();
    const engine::Vector3 middle = main.WorldToScreenPoint(centre);
    const float width = static_cast<float>(main.pixelWidth()), height = static_cast<float>(main.pixelHeight());
    EXPECT_GT(height, width) << "portrait";
    EXPECT_NEAR(middle.x, width / 2, 2);
    EXPECT_GT(middle.y, height * 0.3f);
    EXPECT_LT(middle.y, height * 0.6f);
    const float eggWidth = main.WorldToScreenPoint(centre + engine::Vector3(0.475f, 0, 0)).x -
                           main.WorldToScreenPoint(centre - engine::Vector3(0.475f, 0, 0)).x;
    EXPECT_GT(eggWidth, width * 0.4f);
    EXPECT_LT(eggWidth, width * 0.7f);
    EXPECT_GT(main.WorldToScreenPoint(variant->hammerHidePoint->position()).x, width + 20) << "the mallet waits off screen";
    EXPECT_EQ(variant->hammerContainer->position(), variant->hammerShowPoint->position()) << "and is in after 0.3 s";
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, "")) << world.log().back().text;
}

// Swept over the egg, the mallet breaks it a few pieces at a blow, in a reasonable time; the
// chime and the last haptic come with the last piece, and the next level brings a whole egg.
TEST_F(CrashStepTest, DragsBreakTheEggPieceByPieceAndTheNextLevelBringsAWholeOne) {
    engine::RecordingHapticsBackend& haptics = engine::Haptics::Reset();
    PlayerData::Instance()->settings.EditValue().isVibrationEnable = true;
    PlayerData::Instance()->settings.Save();
    Build();
    EndStartUp();
    Runtime::Instance()->StartGame();
    world.Step(2);
    engine::Ref<StandartCrashPhase> first = Variant();
    ASSERT_TRUE(first);
    world.StepSeconds(0.6);
    Drag(30);
    std::vector<int> killed;
    double seconds = StepUntil([&] { return first->isCompelted; }, 30, &killed);
    ASSERT_TRUE(first->isCompelted) << "not broken after 30 s of dragging: " << ::testing::PrintToString(killed);
    EXPECT_GT(seconds, 3) << "broken too easily";
    const int parts = static_cast<int>(ChocolateShellTemplate::Tiles().size());
    int halfWay = 0;
    for (int count : killed) halfWay += count > parts / 5 && count < parts * 4 / 5;
    EXPECT_GE(halfWay, 2) << "the egg breaks piece by piece over seconds, not at a blow";
    EXPECT_EQ(engine::testing::VoicesOf(Sound::Instance()->uISounds.crashPhaseComplete->clips[0]).size(), 1u);
    EXPECT_GE(haptics.played().size(), 2u) << "a tap at each blow and one at the end";

    StepUntil([] { return PlayerData::Instance()->level.Value() == 2; }, 1.6);
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2);
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, "")) << world.log().back().text;
    world.Step(3);
    EXPECT_FALSE(first) << "the finished level's variant is gone";
    StandartCrashPhase* next = Variant();
    ASSERT_NE(next, nullptr) << "the next level plays";
    EXPECT_EQ(KilledParts(*next), 0);
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2) << "one egg finishes one level";
    engine::Haptics::Reset();
}

// Drags while start-up still shows break nothing; with the saved vibration off (the default)
// the blows and the end give no haptic.
TEST_F(CrashStepTest, DragsBeforeThePhasePlaysAreIgnoredAndTheDefaultSettingsGiveNoHaptic) {
    engine::RecordingHapticsBackend& haptics = engine::Haptics::Reset();
    Build();
    EndStartUp();
    Drag(1);
    world.StepSeconds(1.1);
    Runtime::Instance()->StartGame();
    world.StepSeconds(0.7);
    ASSERT_NE(Variant(), nullptr);
    EXPECT_EQ(KilledParts(*Variant()), 0);
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 1);
    Drag(30);
    StepUntil([] { return PlayerData::Instance()->level.Value() == 2; }, 32);
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2);
    EXPECT_TRUE(haptics.played().empty());
    engine::Haptics::Reset();
}

// Without the loader nothing is preloaded: the variant is loaded on the spot, and the crash
// step loads no egg of a set.
TEST_F(CrashStepTest, WithNothingPreloadedTheVariantLoadsOnTheSpotAndNoEggIsLoaded) {
    Build();
    Runtime::Instance()->StartGame();
    world.Step(2);
    ASSERT_NE(Variant(), nullptr);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning, "Asset StandartCrashPhase was not preloaded. Loading sync"));
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Info, "Loading asset: Egg_"));
}

// The capsule step of the shipped levels, played alone by a hold on each: every level hands out
// one toy, and the finish takes it away, so toys do not pile up from level to level.
class CapsuleStepTest : public MainSceneTest {
protected:
    void Build() {
        MainSceneTest::Build();
        KeepOnlyStep<CapsuleLevelPhase>();
        engine::Destroy(*Named("LoadingScreen"));
        world.Step();
    }

    void Hold() {
        auto script = engine::InputScript::Parse("0 down -1 270 520\n0.6 up -1 270 520\n", "hold");
        ASSERT_TRUE(script.ok()) << script.error;
        engine::Scene::Current().System<engine::ScriptedInput>().Play(std::move(script.events));
    }

    // Every toy in the scene, shown or not.
    static int Toys() {
        int toys = 0;
        for (engine::Transform* root : engine::Scene::Current().roots())
            toys += static_cast<int>(root->gameObject().GetComponentsInChildren<LinkModel>(true).size());
        return toys;
    }
};

TEST_F(CapsuleStepTest, EachLevelHandsOutOneToyAndTheFinishTakesItAway) {
    Build();
    Runtime::Instance()->StartGame();
    world.Step(2);
    const int waiting = Toys();
    EXPECT_GE(waiting, 1) << "the variant's own toy, inside it";
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        world.StepSeconds(1.2);
        Hold();
        bool handedOut = false;
        for (int frame = 0; frame < 6 * 60 && PlayerData::Instance()->level.Value() == level; ++frame) {
            world.Step();
            handedOut |= static_cast<bool>(GameStash::linkModel);
        }
        ASSERT_EQ(PlayerData::Instance()->level.Value(), level + 1);
        EXPECT_TRUE(handedOut);
        world.Step(3);
        EXPECT_FALSE(GameStash::linkModel) << "the finished level's toy is gone";
        EXPECT_EQ(Toys(), waiting) << "only the next variant's own";
    }
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
}

} // namespace

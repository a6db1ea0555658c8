/*
 * Runs the start-up loader, GameInit, over fake assets and checks its loading bar, its logged
 * stages and the moment the game starts. A test picks how the shader, egg and room loads behave,
 * builds the scene, then steps the fakes until the start command shows or a level is played. Other
 * tests hold or fail loads, slow the publisher package, or reload the scene while the loader waits
 * or after it is done. The assets must be catalogued before the scene is built, because the scene
 * refers to them by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/SetRoomCreator.h"
#include "game/core/GameInit.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/Runtime.h"
#include "game/interface/Moravel.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/SpineScene.h"
#include "tests/game/support/TestPhase.h"

using engine::LogLevel;
using gametest::FakeAssets;
using Mode = FakeAssets::Mode;

namespace {

constexpr int kSceneIndex = 45;
constexpr FakeAssets::Kind kTemplate = FakeAssets::Kind::Template;
// Each entry must equal the text of a logged stage, and the order is the order of the log, so a
// stage added to or renamed in the loader needs the same change here.
const char* const kStages[] = {"AssetSystem loaded", "Stickers initialized", "Shaders loaded from bundle", "Shaders baked",
                               "Moravel loaded",     "Modelset preloaded",   "Rooms preloaded",            "Finish"};

// A test names just the loads it wants to differ, as in {.egg = Mode::Held}; the others finish by
// themselves. A held load waits until the test calls Finish with its name.
struct LoadModes {
    Mode shaders = Mode::Finishes;
    Mode egg = Mode::Finishes;
    Mode room = Mode::Finishes;
};

// The start-up scene as the main scene holds it, over fakes: the level road with one level of a
// phase that waits, the model-set system with a Heroes set at level 1 and a Mages set at level
// 5, one keeper view with its room, the room creator, and the loader on a loading bar.
class GameInitTest : public gametest::GameTest {
protected:
    // This runs once per test, even when the scene is built twice, so load counts add up over a
    // reload. The publisher settings are handed over here, so a test must change them before
    // calling it.
    void Catalogue(LoadModes modes = {}) {
        fakes.Add("Shaders", modes.shaders, FakeAssets::Kind::ShaderCollection);
        fakes.Add("Egg_Heroes", modes.egg, kTemplate);
        fakes.Add("Room", modes.room, kTemplate);
        for (const char* name : {"Egg_Mages", "Heroes_Toy", "Mages_Toy", "Foil", "Crash", "Capsule"})
            fakes.Add(name, Mode::Finishes, kTemplate);
        // Ready one frame after it starts, as the desktop package is.
        MoravelInternal::QvManager::Instance().Configure(publisher);
        Moravel::init(MoravelConfig{});
    }

    std::shared_ptr<ModelSet> Set(ModelSetType type, int level) {
        // The type's name forms the asset names: Heroes gives "Egg_Heroes" and "Heroes_Toy". A set
        // of a further type needs matching entries in Catalogue.
        std::string name = ModelSetTypeName(type);
        auto set = std::make_shared<ModelSet>();
        set->setType = type;
        set->achieveLevel = level;
        set->eggPrefab = fakes.TemplateReference("Egg_" + name);
        set->modelInfos.push_back(std::make_shared<ModelInfo>());
        set->modelInfos.back()->prefab = fakes.TemplateReference(name + "_Toy");
        return set;
    }

    void AddModelSetSystem() {
        auto& system = engine::GameObject::Create("ModelSetSystem").AddComponent<ModelSetSystem>();
        system.modelSetData = std::make_shared<ModelSetData>();
        system.modelSetData->achieveLevels = {1, 5};
        // Mages is put first on purpose although it unlocks later, so that finding Heroes in front
        // after the load proves that the list was sorted.
        system.modelSetData->modelSetList = {Set(Mages, 5), Set(Heroes, 1)};
        ShelfKeeperView view;
        view.keeperName = "pastel";
        view.setRoomPrefab = fakes.TemplateReference("Room");
        system.modelSetData->shelfKeeperViews = {view};
        system.stickersCollection = std::make_shared<StickersCollectionData>();
        system.foilPhaseData = std::make_shared<Code::Data::FoilPhaseLinksData>();
        system.crashPhaseData = std::make_shared<Code::Data::CrashPhaseLinksData>();
        system.capsulePhase = std::make_shared<Core::Data::CapsulePhaseLinksData>();
        for (ModelSetType type : {Heroes, Mages}) {
            system.foilPhaseData->foilPhases.emplace_back(type, fakes.TemplateReference("Foil"));
            system.crashPhaseData->crashPhases.emplace_back(type, fakes.TemplateReference("Crash"));
            system.capsulePhase->capsulePhases.emplace_back(type, fakes.TemplateReference("Capsule"));
        }
    }

    void BuildScene() {
        // The scope stays open to the end of the function, so it also covers the loader's fields,
        // which are filled in after the component is added.
        engine::ConstructionScope scope;
        spine = gametest::BuildSpineScene({gametest::MakeLevel({{"level"}})});
        auto& runtime = engine::GameObject::Create("Runtime").AddComponent<Runtime>();
        AddModelSetSystem();
        auto& roomCreator = engine::GameObject::Create("SetRoomCreator").AddComponent<SetRoomCreator>();
        auto& screen = engine::GameObject::Create("LoadingScreen");
        auto& bar = engine::GameObject::Create("LoadingBar");
        bar.transform().SetParent(&screen.transform(), false);
        bar.AddComponent<engine::RectTransform>();
        loadingBar = &bar.AddComponent<engine::Image>();
        // On a reload this function runs again, so loader and loadingBar then point at the new
        // scene's objects.
        loader = &screen.AddComponent<GameInit>();
        loader->_runtime = &runtime;
        loader->loadingBar = loadingBar;
        loader->_shaderVariantCollection = engine::AssetReferenceT<engine::ShaderCollection>(fakes.Guid("Shaders"));
        loader->_shelvesContainer = spine.shelves;
        loader->_roomCreator = &roomCreator;
    }

    void Start(LoadModes modes = {}) {
        Catalogue(modes);
        BuildScene();
    }

    // The loader and its bar are destroyed once the game is running. The value of -1 keeps a
    // missing bar from passing for an empty or a full one.
    float Fill() const { return loadingBar ? loadingBar->fillAmount() : -1; }
    // The start command is shown from StartGame to the level's launch one frame later.
    bool GameStarting() const { return spine.start && spine.start->gameObject().activeSelf(); }
    double Now() const { return engine::Time::realtimeSinceStartupAsDouble(); }
    bool Requested(const std::string& name) const { return world.HasLog(LogLevel::Info, "Loading asset: " + name); }

    // The loader's stage lines "[GameInit] <stage> [Elapsed: <seconds>]" in order.
    std::vector<std::pair<std::string, double>> Stages() const {
        static const std::string prefix = "[GameInit] ", elapsed = " [Elapsed: ";
        std::vector<std::pair<std::string, double>> stages;
        for (const auto& entry : world.log()) {
            // For "[GameInit] Finish [Elapsed: 1.02]" the suffix starts at 17 and the prefix is 11
            // long, so the stage is the 6 characters "Finish"; stod then reads 1.02 and stops at
            // the bracket. Warnings such as "Still waiting" are passed over because of their
            // level.
            size_t at = entry.text.rfind(elapsed);
            if (entry.level != LogLevel::Info || entry.text.rfind(prefix, 0) != 0 || at == std::string::npos) continue;
            stages.emplace_back(entry.text.substr(prefix.size(), at - prefix.size()), std::stod(entry.text.substr(at + elapsed.size())));
        }
        return stages;
    }

    FakeAssets fakes{world};
    PublisherSettings publisher;
    gametest::SpineScene<> spine;
    engine::Ref<engine::Image> loadingBar;
    engine::Ref<GameInit> loader;
};

class GameInitFrameTimeTest : public GameInitTest, public ::testing::WithParamInterface<double> {};

TEST_P(GameInitFrameTimeTest, WithInstantLoadsTheBarTakesASecondAndTheGameStartsWhenItIsFull) {
    const double frame = GetParam();
    world.SetFrameTime(frame);
    Start();
    // This sets a rate other than the 60 expected after the first step, which shows that the
    // loader itself sets it.
    engine::Application::SetTargetFrameRate(30);
    double begun = Now();
    std::optional<double> firstFill, full, started, gone;
    float last = 0;
    // The loop covers at most 4 seconds of game time, 240 frames at 1/60, and stops early once the
    // loader is gone. It looks at every frame because the start command is visible only briefly.
    for (int i = 0; i < 4 / frame && !gone; ++i) {
        fakes.Step();
        if (i == 0) {
            EXPECT_EQ(engine::Application::targetFrameRate(), 60);
        }
        float fill = Fill();
        if (loadingBar) {
            EXPECT_GE(fill, last) << "the bar never goes back";
            last = fill;
        }
        if (fill > 0 && !firstFill) firstFill = Now();
        if (fill >= 1 && !full) full = Now();
        if (GameStarting() && !started) {
            started = Now();
            EXPECT_FLOAT_EQ(fill, 1) << "the game starts only once the bar is full";
        }
        if (!loader) gone = Now();
    }
    ASSERT_TRUE(firstFill && full && started && gone) << !!firstFill << !!full << !!started << !!gone;
    EXPECT_NEAR(*full - *firstFill, 1.0, frame + 1e-6);
    // The 1.1 seconds are a first wait of 0.1 and one second of filling, with two frames allowed
    // for rounding to whole frames.
    EXPECT_NEAR(*started - begun, 1.1, 2 * frame + 1e-6);
    // Both times are taken from the same clock in the same pass of the loop, so equality means
    // that the bar fills and the game starts in one frame.
    EXPECT_DOUBLE_EQ(*started, *full);
    EXPECT_NEAR(*gone - *started, 0.25, frame + 1e-6);
    EXPECT_EQ(gametest::CountInJournal("level.Play"), 1);

    auto stages = Stages();
    ASSERT_EQ(stages.size(), std::size(kStages));
    for (size_t i = 0; i < stages.size(); ++i) {
        EXPECT_EQ(stages[i].first, kStages[i]);
        if (i > 0) {
            EXPECT_GE(stages[i].second, stages[i - 1].second) << stages[i].first;
        }
    }
    EXPECT_NEAR(stages.back().second, *started - begun - 0.1, 2 * frame + 1e-6) << "timed from the end of the first wait";
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, GameInitFrameTimeTest, ::testing::Values(1.0 / 60, 1.0 / 30, 0.1));

TEST_F(GameInitTest, TheLoaderLiftsTheLoaderLimitsOnlyWhileItRuns) {
    Start();
    engine::AssetSystem& assets = world.scene().System<engine::AssetSystem>();
    // Half a second is well inside the run of at least a second, so the raised limits are seen
    // here and the lowered ones when the game starts.
    world.StepSeconds(0.5);
    EXPECT_EQ(assets.memoryBudgetKB(), 24576);
    EXPECT_EQ(assets.loadingPriority(), engine::LoadingPriority::High);
    ASSERT_TRUE(fakes.StepUntil([&] { return GameStarting(); }, 200));
    EXPECT_EQ(assets.memoryBudgetKB(), 1024);
    EXPECT_EQ(assets.loadingPriority(), engine::LoadingPriority::Low);
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "[AssetSystem] Loading asset: Egg_Heroes"));
    // Heroes unlocks at level 1 and Mages at 5, so the loader preloads the first egg alone. The
    // check before this one shows that the searched wording does occur in the log.
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "Loading asset: Egg_Mages")) << "Mages unlock at level 5";
    auto* roomCreator = engine::FindObjectOfType<SetRoomCreator>();
    ASSERT_EQ(roomCreator->transform().childCount(), 1);
    EXPECT_EQ(roomCreator->transform().GetChild(0)->gameObject().name(), "Room");
}

struct Plateau {
    const char* held;
    float fill;
};

class GameInitPlateauTest : public GameInitTest, public ::testing::WithParamInterface<Plateau> {};

TEST_P(GameInitPlateauTest, TheBarStopsAtTheTargetOfTheStageStillWaiting) {
    const Plateau& plateau = GetParam();
    // The conditional below yields the member itself, so the assignment changes modes. A held name
    // other than "Shaders" holds the egg, so a plateau for another asset needs its own branch.
    LoadModes modes;
    (std::string(plateau.held) == "Shaders" ? modes.shaders : modes.egg) = Mode::Held;
    Start(modes);
    // While a load is held the others finish when the loader thread gets to them.
    ASSERT_TRUE(fakes.StepUntil([&] { return Requested(plateau.held); }, 600));
    // The extra frames let the bar finish moving to its target, so that the exact comparison sees
    // its resting value.
    fakes.Step(60);
    EXPECT_FLOAT_EQ(Fill(), plateau.fill);
    EXPECT_FALSE(GameStarting());
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "[GameInit] Finish"));

    fakes.Finish(plateau.held);
    ASSERT_TRUE(fakes.StepUntil([&] { return GameStarting(); }, 200));
    EXPECT_FLOAT_EQ(Fill(), 1);
}

INSTANTIATE_TEST_SUITE_P(HeldLoads, GameInitPlateauTest,
                         ::testing::Values(Plateau{"Shaders", 0.25f}, Plateau{"Egg_Heroes", 0.5f}));

TEST_F(GameInitTest, ASlowPublisherPackageHoldsTheBarAtHalf) {
    // The package needs 90 frames and the check comes after 80, so it is still starting. The bar
    // also rests at half while an egg is held, so the missing "Moravel loaded" line is what tells
    // the two apart.
    publisher.initializationFrames = 90;
    Start();
    fakes.Step(80);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "Moravel loaded"));
    ASSERT_TRUE(fakes.StepUntil([&] { return GameStarting(); }, 200));
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "Moravel loaded"));
}

TEST_F(GameInitTest, AWaitPastTenSecondsIsNamedOnceAndGoesOnWaiting) {
    world.SetFrameTime(0.5);
    Start({.egg = Mode::Held});
    ASSERT_TRUE(fakes.StepUntil([&] { return Requested("Egg_Heroes"); }, 600));
    // At half a second per frame 10 seconds are 20 frames, so 19 frames stay just below the limit.
    // The 30 that follow take the wait past 24 seconds, beyond twice the limit, and the warning
    // must still appear once.
    fakes.Step(19);
    EXPECT_FALSE(world.HasLog(LogLevel::Warning, "[GameInit] Still waiting"));
    fakes.Step(30);
    EXPECT_EQ(world.CountLog(LogLevel::Warning, "[GameInit] Still waiting for the eggs after 10 seconds"), 1);
    EXPECT_FALSE(GameStarting());

    fakes.Finish("Egg_Heroes");
    EXPECT_TRUE(fakes.StepUntil([&] { return GameStarting(); }, 20));
}

TEST_F(GameInitTest, FailedLoadsEndTheirWaitsAndTheGameStillStarts) {
    // A failed load must end its wait just as a finished one does, so all eight stages are still
    // logged. The room is then simply absent, and the error names its keeper.
    Start({.shaders = Mode::Fails, .egg = Mode::Fails, .room = Mode::Fails});
    ASSERT_TRUE(fakes.StepUntil([&] { return GameStarting(); }, 200));
    EXPECT_EQ(Stages().size(), std::size(kStages));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Asset Shaders failed to load"));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "the room of keeper \"pastel\" did not load; no room is made"));
    EXPECT_EQ(engine::FindObjectOfType<SetRoomCreator>()->transform().childCount(), 0);
}

TEST_F(GameInitTest, ASceneReloadRunsTheLoaderAgainButNotWhatWasDoneOnce) {
    Catalogue({.room = Mode::Fails});
    // One sticker mesh is claimed, but the test stores none, so reading it logs one error. A
    // second initialisation after the reload would log that error again.
    store->SetInt("stickersMeshIndex", 1);
    engine::Scene::RegisterScene(kSceneIndex, [this] { BuildScene(); });
    ASSERT_TRUE(world.scene().LoadSceneNow(kSceneIndex));
    ASSERT_TRUE(fakes.StepUntil([&] { return gametest::CountInJournal("level.Play") == 1; }, 200));
    ModelSetSystem* system = ModelSetSystem::Instance();
    // This reference stays usable after the reload because the system and its data survive it.
    // BuildScene does create another ModelSetSystem then, but Instance must still return the
    // first.
    auto& sets = system->ModelSetData()->modelSetList;
    ASSERT_EQ(sets.front()->setType, Heroes) << "sorted by the flow tags";
    // The swap undoes the sorted order by hand. A second sort would bring Heroes back to the
    // front, so finding Mages there later shows that none took place.
    std::swap(sets[0], sets[1]);

    world.scene().LoadScene(kSceneIndex);
    ASSERT_TRUE(fakes.StepUntil([&] { return gametest::CountInJournal("level.Play") == 2; }, 200));
    EXPECT_EQ(ModelSetSystem::Instance(), system) << "the model-set system survives the reload";
    EXPECT_EQ(world.CountLog(LogLevel::Info, "[GameInit] Finish"), 2);
    EXPECT_EQ(sets.front()->setType, Mages) << "no second sort";
    EXPECT_EQ(fakes.Loads("Room"), 1) << "no second room preload";
    EXPECT_EQ(world.CountLog(LogLevel::Error, "[StickersMeshManager] Sticker - 0 not found"), 1);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "[StickersMeshManager] Stickers initialization took"), 1);
}

TEST_F(GameInitTest, AReloadWhileTheLoaderWaitsLeavesTheNewLoaderToStartTheGameOnce) {
    Catalogue({.egg = Mode::Held});
    engine::Scene::RegisterScene(kSceneIndex, [this] { BuildScene(); });
    ASSERT_TRUE(world.scene().LoadSceneNow(kSceneIndex));
    ASSERT_TRUE(fakes.StepUntil([&] { return Requested("Egg_Heroes"); }, 600));
    world.scene().LoadScene(kSceneIndex);
    // These frames bring in the new scene while the egg is still held, so its completion arrives
    // after the loader that first waited for it has been replaced.
    fakes.Step(3);
    fakes.Finish("Egg_Heroes");
    ASSERT_TRUE(fakes.StepUntil([&] { return gametest::CountInJournal("level.Play") == 1; }, 300));
    // A loader left over from the first scene would need time to log its end and start the game
    // again, so another 60 frames pass before the counts are checked.
    fakes.Step(60);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "[GameInit] Finish"), 1);
    EXPECT_EQ(gametest::CountInJournal("level.Play"), 1);
    EXPECT_EQ(fakes.Loads("Egg_Heroes"), 1);
}

TEST_F(GameInitTest, StoredStickerMeshesAreCountedAndTheirFolderMade) {
    // A negative count is reported and taken as 0. The folder is still made, but no mesh is read,
    // so the line about the time taken, which a count of 1 produces in the reload test, must be
    // absent.
    store->SetInt("stickersMeshIndex", -3);
    Start();
    ASSERT_TRUE(fakes.StepUntil([&] { return GameStarting(); }, 200));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "[StickersMeshManager] \"stickersMeshIndex\" is -3; it is taken as 0"));
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "Stickers"));
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "[StickersMeshManager] Stickers initialization took"))
        << "nothing is read at a count of 0";
}

} // namespace

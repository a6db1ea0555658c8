/*
 * Plays the main scene from the capsule to the shelves with scripted mouse input and checks the
 * screens, the saved data and the reported events. Start configures the services, loads the scene
 * and trims the early steps from the levels; Choose then fills the stash in their place. Progress
 * is followed by stepping the world until a log line has appeared a given number of times or a
 * given screen is up, each with a time limit. The test runs two levels, restarts the scene on the
 * saved data and plays a third. Helpers use fatal assertions, which end only the helper, so the
 * callers wrap them in ASSERT_NO_FATAL_FAILURE.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/scene/GameLayers.h"
#include "content/scene/MainScene.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/ShelfItem.h"
#include "game/collection/ShelvesContainer.h"
#include "game/collection/ShelvesKeeper.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/Database.h"
#include "game/core/GameStash.h"
#include "game/core/LevelPhase.h"
#include "game/core/LevelsDatabase.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/interface/CollectionProgressScreen.h"
#include "game/interface/Moravel.h"
#include "game/interface/MoravelConfig.h"
#include "game/interface/OpenShelfKeeperScreen.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "game/interface/ShelvesScreen.h"
#include "game/interface/UIScreens.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/sticker/BakedSticker.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/LevelDrags.h"

namespace {

// Used both to register the scene's builder and to load it, so the two have to agree.
constexpr int kScene = 71;
using engine::LogLevel;

// The real main scene from the capsule on: the player's toy is opened, assembled, stickered and
// put in its room by mouse drags, then the finish is driven by presses on its screens alone.
// The level's set is the one the choice would have left in the stash.
class FinishFlowTest : public gametest::GameTest {
protected:
    // The loaders and the scene's builder have to be registered before Start loads the scene.
    FinishFlowTest() {
        engine::RegisterEngineAssetLoaders();
        engine::Scene::RegisterScene(kScene, MainScene::Build);
    }
    ~FinishFlowTest() override {
        // The stash and the manager are static and outlive the fixture; without this reset the
        // next test would begin with this one's set and configuration.
        GameStash::set = nullptr;
        MoravelInternal::QvManager::Instance().Configure(PublisherSettings());
    }

    // The game started as a player would start it, with the choice, foil and crash steps left out.
    void Start(const MoravelGameConfig& config = {}) {
        // The settings go in before init, and both come before the scene is loaded, so the scene
        // starts under the given configuration.
        PublisherSettings settings;
        settings.gameConfig = config;
        MoravelInternal::QvManager::Instance().Configure(settings);
        Moravel::init(MoravelConfig{});
        ASSERT_TRUE(world.scene().LoadSceneNow(kScene));
        // Edits the loaded levels in place, before any further step has run. Of the steps choice,
        // foil, crash, capsule, link, sticker and location, the last four remain, so a level opens
        // at the capsule. On levels already trimmed nothing matches and nothing changes.
        for (const auto& level : Database::Instance()->DatabaseCollection()->levelDatabase->Datas())
            std::erase_if(level->levelPhases, [](const auto& phase) {
                return dynamic_cast<const ChoiceLevelPhase*>(phase.get()) || dynamic_cast<const FoilLevelPhase*>(phase.get()) ||
                   dynamic_cast<const CrashLevelPhase*>(phase.get());
            });
    }

    // Puts the first set of the given type in the stash. The finished toy's name is also read from
    // there, so the next set may be chosen only after the shelf check of the current toy.
    static void Choose(ModelSetType type) {
        GameStash::set = ModelSetSystem::Instance()->GetModelSetByType(type, 0);
        ASSERT_TRUE(GameStash::set) << ModelSetTypeName(type);
    }

    // Counts sixty steps to a second and tests the condition before each one, so a condition that
    // already holds costs no step. A limit of 10 allows 600 steps, and the closing test covers the
    // result of the last.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            world.Step();
        }
        return done();
    }
    // The count covers the whole log since it was last cleared, not just the lines added during
    // this wait.
    bool StepUntilLogged(const std::string& line, int count, double seconds) {
        return StepUntil([&] { return world.CountLog(LogLevel::Info, line) >= count; }, seconds);
    }

    // A script that does not parse fails here with the parser's message instead of playing
    // nothing.
    static void Play(const std::string& script) {
        auto parsed = engine::InputScript::Parse(script, "finish flow");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        engine::Scene::Current().System<engine::ScriptedInput>().Play(std::move(parsed.events));
    }

    // A short mouse click at a point counted from the top-left of the screen.
    void ClickAt(float x, float y) {
        // The script presses at 0 and releases at 0.08 seconds on the same spot: ClickAt(270, 480)
        // writes both lines with 270.000000 480.000000.
        Play("0 down -1 " + std::to_string(x) + " " + std::to_string(y) + "\n0.08 up -1 " + std::to_string(x) + " " +
             std::to_string(y) + "\n");
        // Ten steps are about 0.17 seconds at sixty a second, enough for the release to have been
        // played before the caller goes on.
        world.Step(10);
    }

    // The button clicked in its middle once it shows and its screen has settled.
    void Click(engine::Button* button, const std::string& what) {
        ASSERT_NE(button, nullptr) << what;
        ASSERT_TRUE(StepUntil(
            [button] {
                // Active and interactable is not enough while a button is still growing; its scale
                // has to be nearly full too.
                return button->gameObject().activeInHierarchy() && button->interactable() &&
                       button->transform().localScale().x > 0.99f;
            },
            10))
            << what;
        world.StepSeconds(0.4);
        // The screen rectangle counts y from the bottom and ClickAt from the top, hence the flip:
        // on a screen 960 high, a middle at 200 is clicked at 760.
        const engine::Vector2 middle = engine::RectTransform::Of(button->gameObject())->screenRect().center();
        ClickAt(middle.x, static_cast<float>(engine::Screen::height()) - middle.y);
    }

    static TypeScreen Screen() { return UI::UIScreens::Instance()->CurrentScreen(); }
    template <typename Element>
    static Element& ScreenOf() {
        // The result is dereferenced at once, so the element has to exist in the interface.
        return *UI::UIScreens::Instance()->GetElement<Element>();
    }

    // The level from the capsule to its finish screen; fails unless the toy reaches it.
    void PlayToyUpToFinish(int level, int finishesBefore) {
        // Both waits look for one more occurrence than the finishes so far: with finishesBefore 1
        // they need the second capsule start and the second final start. After the log is cleared
        // the count begins at 0 again, whatever the level's number.
        ASSERT_TRUE(StepUntilLogged("capsule chunk start", finishesBefore + 1, 20)) << Errors();
        std::string script;
        // The drags depend on the level, since each level has its own toy to put together.
        engine::testing::ToyDrags(script, 1.2, level);
        Play(script);
        ASSERT_TRUE(StepUntilLogged("final chunk start", finishesBefore + 1, 45)) << "level " << level << Errors();
        // Lets the finish screen settle before the caller taps it.
        world.StepSeconds(0.8);
    }

    // Over the finish screen the toy is drawn by the interface camera alone, from the main camera's pose.
    static void ExpectToyDrawnOverTheFinishScreen() {
        const engine::Camera* ui = UI::UIScreens::Instance()->GetComponentInChildren<engine::Camera>(true);
        const engine::Camera* main = engine::Camera::main();
        // With a single camera in both roles the comparisons below would prove nothing.
        ASSERT_TRUE(ui && main && ui != main);
        // Position, field of view and draw order together make the overlay line up: the toy must
        // not jump when the second camera takes it over.
        EXPECT_LT(engine::Vector3::Distance(ui->transform().position(), main->transform().position()), 1e-3f);
        EXPECT_FLOAT_EQ(ui->fieldOfView(), main->fieldOfView());
        EXPECT_GT(ui->depth(), main->depth());
        // Culling masks hold one bit per layer, so the layer's number is turned into its bit.
        const uint32_t topLayer = 1u << GameLayers::kTopLayer;
        EXPECT_EQ(main->cullingMask() & topLayer, 0u);
        EXPECT_NE(ui->cullingMask() & topLayer, 0u);
        // A mask selects by each object's own layer, so one part left on another layer would
        // vanish from the overlay; that is why the parts are checked one by one.
        for (const engine::Renderer* part : GameStash::linkModel->GetComponentsInChildren<engine::Renderer>(true))
            EXPECT_EQ(part->gameObject().layer(), GameLayers::kTopLayer) << part->gameObject().name();
    }

    // The tap on the finish screen, the flight onto the toy's shelf item, then the shelves' accept.
    void TapAndAcceptShelves() {
        ClickAt(270, 480);
        ASSERT_TRUE(StepUntil([] { return Screen() == TypeScreen::SHELVES_SCREEN; }, 10)) << Errors();
        // Checked while the shelves are showing, before the accept moves the game on and the stash
        // turns to the next toy.
        ExpectToyOnItsShelfItem();
        ASSERT_NO_FATAL_FAILURE(Click(ScreenOf<ShelvesScreen>().acceptButton.get(), "shelves accept"));
    }

    // Its OK button when the progress unlocks a set, else a tap anywhere.
    void CollectionOk() {
        ASSERT_TRUE(StepUntil([] { return Screen() == TypeScreen::COLLECTION_PROGRESS_SCREEN; }, 5)) << Errors();
        CollectionProgressScreen& screen = ScreenOf<CollectionProgressScreen>();
        // Tests the reference before its object, so a part that is not set counts as not shown.
        auto shown = [](const auto& part) { return part && part->gameObject().activeInHierarchy(); };
        // Which of the two appears depends on the progress, so the wait ends with either one. If
        // both are showing, the button is preferred.
        ASSERT_TRUE(StepUntil([&] { return shown(screen.okButton) || shown(screen.pointerDetecter); }, 10)) << Errors();
        if (shown(screen.okButton)) Click(screen.okButton.get(), "collection OK");
        else ClickAt(270, 480);
    }

    static void ExpectToyOnItsShelfItem() {
        // Shelf items carry the name of the toy's prefab, which links the model in the stash to
        // its place.
        const std::string name = Code::Utility::AddressablesUtility::GetName(GameStash::set->CurrentModelInfo()->prefab);
        ShelfItem* item = ItemOnShelves(name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(GameStash::linkModel) << name;
        EXPECT_LT(engine::Vector3::Distance(GameStash::linkModel->transform().position(), item->transform().position()), 0.01f) << name;
        // Lying in the right spot is not enough; sharing the item's parent makes the toy move
        // along with its shelf.
        EXPECT_EQ(GameStash::linkModel->transform().parent(), item->transform().parent()) << name;
    }

    // Stored values are wrapped in an object under m_Value. If that key is missing the result is a
    // JSON null, which has size 0 and equals no number, so the checks fail in a readable way.
    nlohmann::json SavedValue(const std::string& key) const { return nlohmann::json::parse(Stored(key))["m_Value"]; }


    // Searches the keepers in order and skips empty places. A null result is normal while the
    // shelves are still being filled, which is why the restart check polls it.
    static ShelfItem* ItemOnShelves(const std::string& name) {
        for (const auto& keeper : ShelvesContainer::Instance()->ShelvesKeepers())
            for (const auto& item : keeper->ShelfItems())
                if (item && item->gameObject().name() == name && item->ShelfId() == 0) return item.get();
        return nullptr;
    }
    static size_t BakedOn(const ShelfItem& item) { return item.GetComponentsInChildren<BakedSticker>(true).size(); }
};

// The levels run in sequence on one save, so each depends on what the earlier ones left behind;
// the later counts and saved values are totals, not results of a single level.
TEST_F(FinishFlowTest, ThreeLevelsFlyTheirStickeredToysHomeAndTheShelvesKeepThemAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Choose(Heroes));

    // Level 1, a fresh install: no rate request, and the accept takes the global level only to 2.
    ASSERT_NO_FATAL_FAILURE(PlayToyUpToFinish(1, 0));
    ExpectToyDrawnOverTheFinishScreen();
    ASSERT_NO_FATAL_FAILURE(TapAndAcceptShelves());
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "rate us!"));
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2);
    EXPECT_EQ(PlayerData::Instance()->globalLevel.Value(), 2);
    // Chosen after the shelf check, which still needs the finished toy's set, and before the
    // collection OK, after which the next level starts.
    ASSERT_NO_FATAL_FAILURE(Choose(Mages));
    ASSERT_NO_FATAL_FAILURE(CollectionOk());
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "interst level completed"));

    // Level 2: the rate request at the accept, the interstitial at the collection OK.
    ASSERT_NO_FATAL_FAILURE(PlayToyUpToFinish(2, 1));
    ASSERT_NO_FATAL_FAILURE(TapAndAcceptShelves());
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "rate us!"));
    ASSERT_NO_FATAL_FAILURE(Choose(Christmas));
    ASSERT_NO_FATAL_FAILURE(CollectionOk());
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "interst level completed"));
    // The third level is only seen to start; its toy is played after the restart.
    ASSERT_TRUE(StepUntilLogged("capsule chunk start", 3, 20)) << "the third level starts";

    const nlohmann::json items = SavedValue("items");
    // Fatal because the entries are indexed next; they are expected in the order in which the toys
    // were finished.
    ASSERT_EQ(items.size(), 2u) << items.dump();
    EXPECT_EQ(items[0].value("name", ""), "Heroes_Captain") << items.dump();
    EXPECT_EQ(items[1].value("name", ""), "Mages_Violet") << items.dump();
    for (const auto& item : items) EXPECT_EQ(item.value("locationSpot", -1), 1) << "the place the drags carry the toy to: " << items.dump();
    EXPECT_EQ(SavedValue("level"), 3);
    EXPECT_EQ(SavedValue("levelPhase"), 3);
    const nlohmann::json keepers = SavedValue("shelfKeepers");
    ASSERT_EQ(keepers.size(), 1u) << keepers.dump();
    EXPECT_EQ(keepers[0].value("name", ""), "ShelfKeeper") << "the one placed in the scene";
    const auto completed = Events("trackLevelCompleted");
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(completed[0].value("tag", ""), "Heroes");
    EXPECT_EQ(completed[0].value("level", 0), 1);
    EXPECT_EQ(completed[1].value("tag", ""), "Mages");
    EXPECT_EQ(completed[1].value("level", 0), 2);
    // The extra field is a string that contains JSON, so it is compared as text, quotes and braces
    // included.
    for (const auto& report : completed) EXPECT_EQ(report.value("extra1", ""), "{\"stickers\":3}") << report.dump();
    // Fatal, so a problem in the first two levels stops the test before the restart can blur its
    // cause.
    ASSERT_EQ(Errors(), "");

    // A restart with the full-keeper rhythm, at the fiftieth global level: the stickers baked
    // on the first two toys come back on the shelves.
    PlayerData::Instance()->globalLevel.SetValue(50);
    MoravelGameConfig linear;
    linear.completeFullKeeper = 1;
    // Restarts the line counts that the waits use. The reported events are not reset by this, as
    // the total of three below shows.
    world.ClearLog();
    ASSERT_NO_FATAL_FAILURE(Start(linear));
    ASSERT_NO_FATAL_FAILURE(Choose(Christmas));
    // Polled because the saved toys and their stickers need not be back in the first frame after
    // the load.
    ASSERT_TRUE(StepUntil(
        [] {
            ShelfItem* heroes = ItemOnShelves("Heroes_Captain");
            ShelfItem* mages = ItemOnShelves("Mages_Violet");
            return heroes && mages && BakedOn(*heroes) == 3 && BakedOn(*mages) == 3;
        },
        10))
        << Errors();

    ASSERT_NO_FATAL_FAILURE(PlayToyUpToFinish(3, 0));
    // Tapped directly, since with a full keeper the new keeper's screen comes before the shelves
    // and the usual helper would wait for the wrong one.
    ClickAt(270, 480);
    ASSERT_TRUE(StepUntil([] { return Screen() == TypeScreen::OPEN_SHELFKEEPER_SCREEN; }, 10)) << Errors();
    ExpectToyOnItsShelfItem();
    EXPECT_EQ(SavedValue("shelfKeepers").size(), 2u) << "saved as its screen shows";
    ASSERT_NO_FATAL_FAILURE(Click(ScreenOf<OpenShelfKeeperScreen>().acceptButton.get(), "keeper accept"));
    ASSERT_TRUE(StepUntil([] { return Screen() == TypeScreen::SHELVES_SCREEN; }, 10)) << Errors();
    EXPECT_EQ(SavedValue("activeSetRoom"), 1) << "the new keeper's room";
    ASSERT_NO_FATAL_FAILURE(Click(ScreenOf<ShelvesScreen>().acceptButton.get(), "shelves accept"));
    ASSERT_NO_FATAL_FAILURE(CollectionOk());
    // The second capsule start since the log was cleared, which is the fourth level counted over
    // both runs.
    ASSERT_TRUE(StepUntilLogged("capsule chunk start", 2, 20)) << "the fourth level starts";
    EXPECT_EQ(SavedValue("level"), 4);
    // The level goes from 3 to 4, while this value follows the global level, set to 50 before the
    // restart and one higher after the finish.
    EXPECT_EQ(SavedValue("levelPhase"), 51);
    EXPECT_EQ(SavedValue("items").size(), 3u);
    const nlohmann::json stickers = SavedValue("savedStickers");
    std::map<std::string, int> perToy;
    // A toy without records reads as 0 from the map, so a lost sticker shows up as a wrong count.
    for (const auto& record : stickers) ++perToy[record.value("modelName", "")];
    EXPECT_EQ(perToy["Heroes_Captain"], 3) << stickers.dump();
    EXPECT_EQ(perToy["Mages_Violet"], 3) << stickers.dump();
    const auto reports = Events("trackLevelCompleted");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2].value("tag", ""), "Christmas");
    // The report carries the global level, 50, and not the level's own number, 3. In the first two
    // reports the numbers were equal and could not show the difference.
    EXPECT_EQ(reports[2].value("level", 0), 50);
    // The expected text is built from the saved stickers, so the report and the save have to
    // agree: three records for the snowman call for {"stickers":3}.
    EXPECT_EQ(reports[2].value("extra1", ""), "{\"stickers\":" + std::to_string(perToy["Christmas_Snowman"]) + "}");
    EXPECT_EQ(Errors(), "");
}

} // namespace

/*
 * Runs FinishGameCommand through the invoker, from the finish screen and the tap, over the toy's
 * flight to its shelf, to the accept on the shelves screen, the progress screen and the start of
 * the next level. The command takes its input from PlayerData and GameStash, which outlive a
 * single run, so tests that loop over rows set that data again and stop the active commands at the
 * end of each row. Build runs once per test, after the first keepers are saved. Outcomes are read
 * from the current screen, the log, the tracked events, the stored values and the count of started
 * levels.
 */
#include "game/collection/FinishGameCommand.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/log/Log.h"
#include "game/interface/CollectionProgressScreen.h"
#include "game/interface/OpenShelfKeeperScreen.h"
#include "game/interface/ShelvesScreen.h"
#include "tests/game/collection/FinishFixture.h"

namespace {

using engine::LogLevel;
using engine::Vector3;

constexpr double k60 = 1.0 / 60;
constexpr double k30 = 1.0 / 30;

class FinishGameCommandTest : public finishtest::FinishFixture {
protected:
    // Runs the finish of a level of `type` as the invoker does.
    void Finish() { CommandInvoker::Instance()->ExecuteCommand<FinishGameCommand>(true); }

    bool Saved(const std::string& keeper) const {
        for (const auto& saved : PlayerData::Instance()->shelfKeepers.Value())
            if (saved.name == keeper) return true;
        return false;
    }

    // Steps until the tap-to-continue of the progress screen is up, then taps it.
    void LeaveProgress() {
        CollectionProgressScreen& progress = *built.collectionProgress;
        StepUntil([&progress] { return progress.pointerDetecter->gameObject().activeInHierarchy(); }, k60, 10);
        // A failed ASSERT leaves this helper only, not the test that called it, so the caller
        // carries on with the progress screen still up.
        ASSERT_TRUE(progress.pointerDetecter->gameObject().activeInHierarchy());
        engine::PointerEventData press;
        progress.pointerDetecter->OnPointerDown(press);
    }

    // The time from now until the toy leaves where it stands.
    double UntilToyMoves(const engine::Transform& toy, double dt) {
        // A copy of the position, since the transform itself changes as the toy flies. Moves of up
        // to 1e-4 are taken as rounding and do not count as leaving.
        const Vector3 from = toy.position();
        return StepUntil([&] { return Vector3::Distance(toy.position(), from) > 1e-4f; }, dt, 10);
    }
};

TEST_F(FinishGameCommandTest, ExecutePutsTheToyOverTheFinishScreenWithTheShineMadeOnce) {
    SaveKeepers(1);
    Build();
    // The pose has to be set before the finish, as the UI camera takes over the main camera's
    // position and field of view when the command executes.
    mainCamera->transform().SetPosition({1, 2, -7});
    mainCamera->SetFieldOfView(42);
    LinkModel& toy = FinishedToy(Monsters);
    Finish();

    EXPECT_EQ(Screen(), TypeScreen::FINISH_SCREEN);
    EXPECT_EQ(uiCamera->transform().position(), mainCamera->transform().position());
    EXPECT_FLOAT_EQ(uiCamera->fieldOfView(), 42);
    EXPECT_EQ(toy.gameObject().layer(), engine::Layers::NameToLayer("topLayer"));
    // The child is checked along with the root, because parts left on their old layer would not be
    // drawn over the screen with the rest of the toy.
    EXPECT_EQ(toy.scaleablePart->GetChild(0)->gameObject().layer(), engine::Layers::NameToLayer("topLayer"));
    ASSERT_EQ(shinesMade, 1);
    auto* shine = engine::FindObjectOfType<engine::ParticleSystem>();
    ASSERT_NE(shine, nullptr);
    EXPECT_NEAR(shine->transform().position().z, toy.transform().position().z + 0.75f, 1e-4);
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "final chunk start"));
    ASSERT_EQ(Events("trackChunkStarted").size(), 1u);
    EXPECT_EQ(Events("trackChunkStarted")[0]["name"], "Final");

    // Half a second is enough for the toy to settle at its scale of 0.82 before the tap.
    StepFor(0.5, k60);
    EXPECT_NEAR(toy.transform().localScale().x, 0.82f, 1e-3);
    Tap();
    EXPECT_FALSE(shine->emission().enabled) << "the shine goes with the tap";
    // The flight begins 0.3 s after the tap, so at 0.35 s the toy must already have changed layer.
    StepFor(0.35, k60);
    EXPECT_EQ(toy.gameObject().layer(), 0) << "back on the world layer for the flight";
}

// The rate request and the interstitial by the global level the level is played at, and the
// level's report with its stickers.
TEST_F(FinishGameCommandTest, RateRequestAndInterstitialComeFromTheSecondLevelOnAndTheReportCarriesTheStickers) {
    struct Case {
        int globalLevel;
        int stickers;
        bool rate;
        bool interstitial;
    };
    for (const Case& c : {Case{1, 0, false, false}, Case{2, 3, true, true}}) {
        SCOPED_TRACE(c.globalLevel);
        world.ClearLog();
        SetLevels(c.globalLevel, c.globalLevel);
        SaveKeepers(1);
        // The screens and the container from the first row also serve the second; only the data
        // and the log are renewed.
        if (c.globalLevel == 1) Build();
        LinkModel& toy = FinishedToy(Monsters);
        GameStash::stickersUsed = c.stickers;
        const int startsBefore = start->starts;
        Finish();
        TapAndAccept();
        // The rate request comes with the accept, while the progress screen is still ahead. The
        // interstitial is checked further down, since it waits until that screen is left.
        EXPECT_EQ(world.HasLog(LogLevel::Info, "rate us!"), c.rate);
        EXPECT_EQ(world.HasLog(LogLevel::Info, "rate-app popup shown"), c.rate);
        EXPECT_EQ(PlayerData::Instance()->level.Value(), c.globalLevel + 1);
        EXPECT_EQ(PlayerData::Instance()->globalLevel.Value(), c.globalLevel + 1);
        EXPECT_EQ(StoredValue("levelPhase"), c.globalLevel + 1);
        EXPECT_EQ(&toy.transform().parent()->gameObject(), &container->gameObject()) << "the container owns the toy now";
        EXPECT_EQ(Screen(), TypeScreen::COLLECTION_PROGRESS_SCREEN);
        // The level is already counted in the player data at this point, but its report is held
        // back until the progress screen closes.
        EXPECT_FALSE(world.HasLog(LogLevel::Info, "level completed"));

        LeaveProgress();
        EXPECT_EQ(world.HasLog(LogLevel::Info, "interst level completed"), c.interstitial);
        EXPECT_EQ(world.HasLog(LogLevel::Info, "ad_interstitial_level_completed"), c.interstitial);
        // ClearLog does not remove tracked events, so they pile up over the rows and the last one
        // belongs to this row.
        const auto completed = Events("trackLevelCompleted");
        ASSERT_FALSE(completed.empty());
        EXPECT_EQ(completed.back()["tag"], "Monsters");
        // The report names the level that was played, not the stored one: in the second row the
        // player data already says 3 while the event says 2.
        EXPECT_EQ(completed.back()["level"], c.globalLevel);
        EXPECT_EQ(completed.back()["score"], 100);
        EXPECT_EQ(completed.back()["extra1"], "{\"stickers\":" + std::to_string(c.stickers) + "}");
        EXPECT_TRUE(world.HasLog(LogLevel::Info, "level completed Monsters, " + std::to_string(c.globalLevel) +
                                                     ", {\"stickers\":" + std::to_string(c.stickers) + "}"));
        EXPECT_TRUE(world.HasLog(LogLevel::Info, "close chunk"));
        EXPECT_EQ(start->starts, startsBefore + 1);
        // The next level: the start command stops the finish as the real one does.
        CommandInvoker::Instance()->StopActiveCommands();
    }
}

TEST_F(FinishGameCommandTest, AcceptRecordsTheToyAndTheLandingReportCountsTheEarlierOnes) {
    SaveKeepers(1);
    Collect(Monsters, 2);
    Build();
    FinishedToy(Monsters);
    Finish();
    TapAndAccept();
    const auto items = Events("trackItem");
    ASSERT_EQ(items.size(), 1u);
    // The event carries the name of the toy's instance with its "(Clone)" ending, whereas the
    // saved item below holds the plain toy name.
    EXPECT_EQ(items[0]["item"], "Monsters_" + ToyName(Monsters, 2) + "(Clone)");
    // Only earlier toys are counted: two were collected before, so this is 2 although the saved
    // list already has three entries.
    EXPECT_EQ(items[0]["ownedItems"], 2);
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "Monsters_" + ToyName(Monsters, 2) + "(Clone), 2"));
    EXPECT_EQ(StoredValue("level"), 2);
    ASSERT_EQ(PlayerData::Instance()->items.Value().size(), 3u);
    EXPECT_EQ(PlayerData::Instance()->items.Value().back().name, ToyName(Monsters, 2));
}

// The keeper shown last holds the set: the flight starts 0.3 s after the tap, straight to the
// shelf, with nothing announced; at either frame time.
TEST_F(FinishGameCommandTest, TheSameKeeperFliesStraightToTheShelfThreeTenthsAfterTheTap) {
    for (double dt : {k60, k30}) {
        SCOPED_TRACE(dt);
        SaveKeepers(1);
        if (dt == k60) Build();
        LinkModel& toy = FinishedToy(Monsters);
        Finish();
        StepFor(0.5, dt);
        // Taken after the half second of waiting and before the tap, so that just the tap and the
        // landing can add to it.
        const int hapticsBefore = Haptics();
        Tap();
        const double flight = UntilToyMoves(toy.transform(), dt);
        EXPECT_NEAR(flight, 0.3, dt + 1e-6);
        // Both flags are updated after each step of the flight. A stop at the view spot for a
        // single frame would set the second one, which a look at the end of the flight would miss.
        bool announced = false, atViewSpot = false;
        StepUntil([&] {
            announced = announced || Screen() == TypeScreen::OPEN_SHELFKEEPER_SCREEN;
            atViewSpot = atViewSpot || Vector3::Distance(toy.transform().position(), viewSpot->position()) < 1e-3f;
            return Screen() == TypeScreen::SHELVES_SCREEN;
        }, dt);
        EXPECT_FALSE(announced);
        EXPECT_FALSE(atViewSpot);
        EXPECT_EQ(PlayerData::Instance()->shelfKeepers.Value().size(), 1u);
        ShelfItem* item = CurrentItem();
        ASSERT_NE(item, nullptr);
        EXPECT_LT(Vector3::Distance(toy.transform().position(), item->transform().position()), 1e-3f) << "landed on its place";
        // The landed toy becomes a sibling of its shelf item, not a child of it.
        EXPECT_EQ(toy.transform().parent(), item->transform().parent());
        EXPECT_EQ(Haptics() - hapticsBefore, 2) << "the tap's and the landing's";
        endscreens::Click(*built.shelves->acceptButton);
        // Whether the progress screen follows depends on the achieve levels, and the level rises
        // with each pass, so it is left only if it came up.
        if (Screen() == TypeScreen::COLLECTION_PROGRESS_SCREEN) LeaveProgress();
        CommandInvoker::Instance()->StopActiveCommands();
    }
}

// A toy of a keeper never opened: its screen, the name saved once the screen is gone and before
// the slide ends, and the flight 0.2 s after the slide.
TEST_F(FinishGameCommandTest, ANewKeeperIsAnnouncedSavedAndSlidToBeforeTheFlight) {
    SaveKeepers(1);
    SetLevels(20, 20);
    Build();
    // Fighters belong to keeper 1 and only keeper 0 is saved, which makes this toy's keeper a new
    // one.
    LinkModel& toy = FinishedToy(Fighters);
    Finish();
    Tap();
    StepUntil([this] { return Screen() == TypeScreen::OPEN_SHELFKEEPER_SCREEN; }, k60, 5);
    ASSERT_EQ(Screen(), TypeScreen::OPEN_SHELFKEEPER_SCREEN);
    EXPECT_LT(Vector3::Distance(toy.transform().position(), viewSpot->position()), 1e-3f) << "waits at the view spot";
    EXPECT_EQ(built.openShelfKeeper->localizationTitle->key, "keeper_ui_forest") << "the view of keeper 1";
    EXPECT_FALSE(Saved(KeeperName(1)));
    StepFor(2, k60);
    EXPECT_FALSE(Saved(KeeperName(1))) << "nothing before the accept";
    endscreens::Click(*built.openShelfKeeper->acceptButton);
    StepUntil([this] { return container->IsInTransition(); }, k60, 5);
    ASSERT_TRUE(container->IsInTransition());
    EXPECT_TRUE(Saved(KeeperName(1))) << "saved before the slide";
    // The name is saved and the screen has finished before the slide begins, so the two never run
    // over each other here.
    EXPECT_FALSE(built.openShelfKeeper->IsEvaluating());
    EXPECT_LT(Vector3::Distance(toy.transform().position(), viewSpot->position()), 1e-3f);
    StepUntil([this] { return !container->IsInTransition(); }, k60, 5);
    EXPECT_EQ(container->TargetKeeper(), Keeper(1));
    // The time runs from the frame on which the slide was seen to end, hence the tolerance of one
    // frame around 0.2 s.
    EXPECT_NEAR(UntilToyMoves(toy.transform(), k60), 0.2, k60 + 1e-6);
    StepUntil([this] { return Screen() == TypeScreen::SHELVES_SCREEN; }, k60);
    EXPECT_EQ(PlayerData::Instance()->shelfKeepers.Value().size(), 2u);
    // The stored room moves from keeper 0 to keeper 1 with the slide, so the next start-up shows
    // the new keeper's room.
    EXPECT_EQ(StoredValue("activeSetRoom"), 1);
}

TEST_F(FinishGameCommandTest, ANewKeeperWithoutAViewLeftOpensSilently) {
    SaveKeepers(2);
    PlayerData::Instance()->savedActiveSetRoom.SetValue(0);
    SetLevels(20, 20);
    Build();
    // Three saved keepers, keeper 1 not among them: its index is past both views.
    PlayerData::Instance()->shelfKeepers.SetValue({PlayerData::SavedShelfKeeper(KeeperName(0)), PlayerData::SavedShelfKeeper("Other"),
                                                   PlayerData::SavedShelfKeeper("Other2")});
    FinishedToy(Fighters);
    Finish();
    Tap();
    bool announced = false;
    StepUntil([&] {
        announced = announced || Screen() == TypeScreen::OPEN_SHELFKEEPER_SCREEN;
        return Screen() == TypeScreen::SHELVES_SCREEN;
    }, k60);
    EXPECT_FALSE(announced);
    // Only the screen is left out. Without the saved name the same keeper would count as new again
    // at the next finish.
    EXPECT_TRUE(Saved(KeeperName(1)));
    EXPECT_EQ(Screen(), TypeScreen::SHELVES_SCREEN);
}

// The environment by the count of earlier toys of the set: the fifth toy completes the shelf.
TEST_F(FinishGameCommandTest, TheFifthToyOfASetShowsTheEnvironmentAndTheFullOpenEffect) {
    struct Case {
        int earlier;
        bool shown;
    };
    // Three earlier toys and this one make four, one short of a full shelf; four and this one make
    // five.
    for (const Case& c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.earlier);
        // The first row ends with four toys in the list, so adding the second row's four on top
        // would give the wrong count of earlier ones.
        PlayerData::Instance()->items.SetValue({});
        Collect(Monsters, c.earlier);
        SaveKeepers(1);
        if (c.earlier == 3) Build();
        confettiSpawned = 0;
        FinishedToy(Monsters);
        Finish();
        Tap();
        StepUntil([this] { return Screen() == TypeScreen::SHELVES_SCREEN; }, k60);
        // One more second after the shelves screen gives a late effect time to appear, so the
        // first row would also catch one that should not come.
        StepFor(1, k60);
        Shelf* shelf = container->GetShelfByType(Monsters, 0);
        ASSERT_NE(shelf, nullptr);
        EXPECT_EQ(confettiSpawned, c.shown ? 1 : 0);
        // activeInHierarchy needs the parents to be active too, so a flower switched on under a
        // hidden environment would not pass.
        EXPECT_EQ(shelf->transform().FindDeepChild("Flower")->gameObject().activeInHierarchy(), c.shown);
        endscreens::Click(*built.shelves->acceptButton);
        if (Screen() == TypeScreen::COLLECTION_PROGRESS_SCREEN) LeaveProgress();
        CommandInvoker::Instance()->StopActiveCommands();
    }
}

TEST_F(FinishGameCommandTest, WhenEveryAchieveLevelIsBelowTheNewLevelTheProgressScreenIsSkipped) {
    SaveKeepers(1);
    // The accept raises the level to 31 and the progress screen is decided by that new value. With
    // no achieve level left at or above it, the next level starts straight from the accept.
    SetLevels(30, 30);
    Build();
    FinishedToy(Monsters);
    Finish();
    TapAndAccept();
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 31);
    EXPECT_NE(Screen(), TypeScreen::COLLECTION_PROGRESS_SCREEN);
    EXPECT_EQ(Events("trackLevelCompleted").size(), 1u) << "reported at the accept";
    EXPECT_EQ(start->starts, 1);
}

// No set chosen (no choice step yet): the level is counted and the next starts at once.
TEST_F(FinishGameCommandTest, WithoutAChosenSetTheLevelIsCountedAndTheNextStartsAtOnce) {
    SaveKeepers(1);
    // Different numbers for the two counters show that each goes up by one on its own: 3 to 4 and
    // 7 to 8.
    SetLevels(3, 7);
    Build();
    FinishedToy(Monsters);
    // The reference turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    engine::Ref<engine::GameObject> toy = &GameStash::linkModel->gameObject();
    // Cleared after FinishedToy, so the toy is in place and only the set is missing.
    GameStash::set = nullptr;
    Finish();
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "FinishGameCommand: no set was chosen"));
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 4);
    EXPECT_EQ(PlayerData::Instance()->globalLevel.Value(), 8);
    EXPECT_EQ(start->starts, 1);
    // A destroyed object goes away with the step, not at the call, so the reference is checked one
    // frame later.
    world.Step();
    EXPECT_FALSE(toy);
    EXPECT_EQ(Screen(), TypeScreen::NONE);
}

// A toy without a shelf item, or a set no keeper holds: the flight is skipped, with an error
// naming what is missing, and the level is still saved, reported and followed by the next.
TEST_F(FinishGameCommandTest, AMissingShelfItemOrKeeperSkipsTheFlightAndStillEndsTheLevel) {
    struct Case {
        const char* what;
        const char* error;
    };
    // The first row has a keeper but no place for the toy on the shelf; the second has a known toy
    // in a set whose shelf id, 3, belongs to no keeper.
    for (const Case& c : {Case{"no shelf item", "no shelf item \"Monsters_Ghost\" under shelf id 0"},
                          Case{"no keeper", "no shelf keeper holds the set Monsters of shelf id 3"}}) {
        SCOPED_TRACE(c.what);
        SaveKeepers(1);
        PlayerData::Instance()->items.SetValue({});
        if (std::string(c.what) == "no shelf item") Build();
        world.ClearLog();
        std::shared_ptr<ModelSet> set;
        if (std::string(c.what) == "no shelf item") {
            set = std::make_shared<ModelSet>();
            set->setType = Monsters;
            set->modelInfos.push_back(std::make_shared<ModelInfo>());
            set->modelInfos.back()->prefab = fakes.TemplateReference(kGhostToy);
        } else {
            set = SetOf(Monsters)->Clone(3);
        }
        LinkModel& toy = FinishedToy(Monsters);
        // Swapped in after FinishedToy has prepared the stash, so the finish meets this row's set
        // and not the usual one.
        GameStash::set = set;
        set->CheckForCurrentModelInfo();
        const int startsBefore = start->starts;
        Finish();
        TapAndAccept();
        EXPECT_TRUE(world.HasLog(LogLevel::Error, c.error)) << Errors();
        EXPECT_LT(Vector3::Distance(toy.transform().position(), {0, 1, -2}), 1e-3f) << "the toy did not fly";
        // The items were emptied at the top of the row, so one entry means that this toy was
        // recorded although it never flew.
        EXPECT_EQ(PlayerData::Instance()->items.Value().size(), 1u) << "the toy is still recorded";
        if (Screen() == TypeScreen::COLLECTION_PROGRESS_SCREEN) LeaveProgress();
        EXPECT_EQ(start->starts, startsBefore + 1);
        // Events are not cleared between rows as the items are, so the second row finds its own
        // and the first row's.
        EXPECT_EQ(Events("trackItem").size(), std::string(c.what) == "no shelf item" ? 1u : 2u);
        CommandInvoker::Instance()->StopActiveCommands();
    }
}

// Executed again before it ended, through the invoker (stopped in between) and straight
// away: each screen is still heard once.
TEST_F(FinishGameCommandTest, ACommandExecutedAgainHearsEachScreenOnce) {
    SaveKeepers(1);
    Build();
    FinishedToy(Monsters);
    Finish();
    Finish();
    finish->Execute();
    TapAndAccept();
    // A further second leaves room for a late second report, which the counts below would then
    // show.
    StepFor(1, k60);
    EXPECT_EQ(Events("trackItem").size(), 1u);
    // If two listeners heard the same accept, the level would be counted twice and stand at 3.
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 2);
    LeaveProgress();
    EXPECT_EQ(start->starts, 1);
    EXPECT_EQ(Events("trackLevelCompleted").size(), 1u);
}

} // namespace

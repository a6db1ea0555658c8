/*
 * Plays a level finish started by Runtime's FinishGame, with completeFullKeeper set to 1 in the
 * config, and times what follows the player's tap. A test seeds the saved keepers and levels,
 * builds the screens, places a finished toy, and then steps simulated time until a log line, a
 * screen or a slide shows up. The waits that StepUntil returns are compared with the expected
 * delays, give or take one frame, because a change is noticed only when a frame ends. The config
 * is set in the constructor, so it is in place before Build.
 */
#include "game/collection/FinishGameCommandLinear.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/core/Runtime.h"
#include "game/interface/OpenShelfKeeperScreen.h"
#include "game/interface/ShelvesScreen.h"
#include "tests/game/collection/FinishFixture.h"

namespace {

using engine::LogLevel;

constexpr double k60 = 1.0 / 60;
constexpr double k30 = 1.0 / 30;

class FinishGameCommandLinearTest : public finishtest::FinishFixture {
protected:
    FinishGameCommandLinearTest() {
        MoravelGameConfig config;
        config.completeFullKeeper = 1;
        UseConfig(config);
    }

    void Finish() { Runtime::Instance()->FinishGame(); }

    bool Saved(const std::string& keeper) const {
        for (const auto& saved : PlayerData::Instance()->shelfKeepers.Value())
            if (saved.name == keeper) return true;
        return false;
    }

    // Taps and steps until the landing report; the haptics felt from the tap on.
    int TapUntilReport(double dt) {
        // Read before the tap, so the tap's own haptic is part of the difference and a result of 1
        // means the landing added none.
        const int before = Haptics();
        Tap();
        // The comma closes the item's name, so a longer name that begins the same way cannot
        // match.
        const std::string report = ReportedItem() + ", ";
        StepUntil([&] { return world.HasLog(LogLevel::Info, report); }, dt, 10);
        EXPECT_TRUE(world.HasLog(LogLevel::Info, report));
        return Haptics() - before;
    }
};

// Off the rhythm the shelves screen follows the landing report after 0.5 s; on it (global level
// 50, an achieve level at or above the level, a view left) the keeper screen follows after
// 1.5 s with the keeper saved already, and its accept slides to it 0.3 s later.
TEST_F(FinishGameCommandLinearTest, KeepersOpenEveryFiftyGlobalLevelsAfterTheLanding) {
    struct Case {
        int globalLevel;
        bool opens;
        double dt;
    };
    // 49 and 51 stand on either side of fifty, and 50 runs at both frame times because the delays
    // must not depend on the frame rate.
    const Case cases[] = {{49, false, k60}, {51, false, k30}, {50, true, k60}, {50, true, k30}};
    bool isBuilt = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.globalLevel << " at " << c.dt);
        // An opening row leaves keeper 1 saved and the room moved on. Without this reset the
        // fourth row would start with two keepers.
        SaveKeepers(1);
        PlayerData::Instance()->savedActiveSetRoom.SetValue(0);
        SetLevels(5, c.globalLevel);
        if (!isBuilt) Build();
        isBuilt = true;
        // A landing report left from the row before could end TapUntilReport ahead of this row's
        // landing.
        world.ClearLog();
        FinishedToy(Monsters);
        Finish();
        StepFor(0.5, c.dt);
        EXPECT_EQ(TapUntilReport(c.dt), 1) << "the tap's only: no haptic on the landing";
        EXPECT_EQ(PlayerData::Instance()->shelfKeepers.Value().size(), 1u);
        if (!c.opens) {
            const double wait = StepUntil([this] { return Screen() == TypeScreen::SHELVES_SCREEN; }, c.dt, 5);
            EXPECT_NEAR(wait, 0.5, c.dt + 1e-6);
            EXPECT_FALSE(Saved(KeeperName(1)));
        } else {
            const double wait = StepUntil([this] { return Screen() == TypeScreen::OPEN_SHELFKEEPER_SCREEN; }, c.dt, 5);
            EXPECT_NEAR(wait, 1.5, c.dt + 1e-6);
            EXPECT_TRUE(Saved(KeeperName(1))) << "saved as its screen shows";
            EXPECT_EQ(built.openShelfKeeper->localizationTitle->key, "keeper_ui_forest") << "the view of keeper 1";
            // Two seconds without a click show that the slide waits for the accept and not for a
            // timer.
            StepFor(2, c.dt);
            EXPECT_FALSE(container->IsInTransition());
            endscreens::Click(*built.openShelfKeeper->acceptButton);
            const double slide = StepUntil([this] { return container->IsInTransition(); }, c.dt, 5);
            EXPECT_NEAR(slide, 0.3, c.dt + 1e-6);
            EXPECT_EQ(container->TargetKeeper(), Keeper(1));
            StepUntil([this] { return Screen() == TypeScreen::SHELVES_SCREEN; }, c.dt, 5);
            EXPECT_FALSE(container->IsInTransition());
            EXPECT_EQ(PlayerData::Instance()->shelfKeepers.Value().size(), 2u);
        }
        endscreens::Click(*built.shelves->acceptButton);
        CommandInvoker::Instance()->StopActiveCommands();
    }
}

// Past the views no screen: the slide to the next keeper, the shelves screen, then the name.
TEST_F(FinishGameCommandLinearTest, AtAHundredWithNoViewLeftTheShelvesSlideAndThenTheKeeperIsSaved) {
    SaveKeepers(2);
    PlayerData::Instance()->savedActiveSetRoom.SetValue(0);
    SetLevels(5, 100);
    Build();
    FinishedToy(Monsters);
    Finish();
    TapUntilReport(k60);
    // Kept across both waits and updated on each check, so a keeper screen that comes and goes in
    // between is still noticed.
    bool announced = false;
    const double slide = StepUntil([&] {
        announced = announced || Screen() == TypeScreen::OPEN_SHELFKEEPER_SCREEN;
        return container->IsInTransition();
    }, k60, 5);
    EXPECT_NEAR(slide, 0.8, k60 + 1e-6) << "0.5 s of landing wait, then 0.3 s";
    EXPECT_FALSE(Saved(KeeperName(2)));
    EXPECT_EQ(container->TargetKeeper(), Keeper(2));
    bool savedDuringSlide = false;
    StepUntil([&] {
        announced = announced || Screen() == TypeScreen::OPEN_SHELFKEEPER_SCREEN;
        savedDuringSlide = savedDuringSlide || (container->IsInTransition() && Saved(KeeperName(2)));
        return Screen() == TypeScreen::SHELVES_SCREEN;
    }, k60, 5);
    EXPECT_FALSE(savedDuringSlide);
    EXPECT_FALSE(announced);
    EXPECT_TRUE(Saved(KeeperName(2)));
    EXPECT_EQ(PlayerData::Instance()->shelfKeepers.Value().size(), 3u);
}

TEST_F(FinishGameCommandLinearTest, NoKeeperOpensWhenEveryAchieveLevelIsBelowTheLevel) {
    SaveKeepers(1);
    // Global level 50 would open a keeper by itself; level 31, past the last achieve level, is
    // what prevents it.
    SetLevels(31, 50);
    Build();
    FinishedToy(Monsters);
    Finish();
    TapUntilReport(k60);
    const double wait = StepUntil([this] { return Screen() == TypeScreen::SHELVES_SCREEN; }, k60, 5);
    EXPECT_NEAR(wait, 0.5, k60 + 1e-6);
    EXPECT_EQ(PlayerData::Instance()->shelfKeepers.Value().size(), 1u);
    endscreens::Click(*built.shelves->acceptButton);
    EXPECT_EQ(start->starts, 1) << "no progress screen past the last achieve level";
}

// The debug environment switch: the full-open effect comes with the toy that has four earlier.
TEST_F(FinishGameCommandLinearTest, WithTheDebugEnvironmentTheFullOpenEffectComesAfterFourEarlierToys) {
    GameStash::showCompleteEnvironmentOnShelves = true;
    SaveKeepers(1);
    Collect(Monsters, 4);
    Build();
    FinishedToy(Monsters);
    Finish();
    TapUntilReport(k60);
    // Read right at the landing report with no further stepping, so the effect must have been
    // spawned by then.
    EXPECT_EQ(confettiSpawned, 1);
}

} // namespace

/*
 * Runs the screen that shows progress towards the next model set, from a stored level to the tap,
 * claim or ad that leaves it. UpdateProgress works out the periods, waits, fills the picture with
 * a haptic loop, and about 1 s later offers a way on: the claim button or the ad offer if the
 * level unlocks the set, a tap if not. The level in PlayerData has to be set first, as Run does.
 * GameStash and the oks counter carry over between rounds, so tests that loop reset what they
 * check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/interface/AdsWraper.h"
#include "game/interface/CollectionProgressScreen.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "tests/game/interface/EndScreenFixture.h"

namespace {

using engine::GameObject;
using Result = AdsMediator::ResultMediator;

// Fills in just the unlock level and the type; the rest of the set keeps its defaults.
std::shared_ptr<ModelSet> SetAt(int achieveLevel, ModelSetType type) {
    auto set = std::make_shared<ModelSet>();
    set->achieveLevel = achieveLevel;
    set->setType = type;
    return set;
}

// The screen as the scene lays it out, over a collection whose sets unlock at the given
// levels (listed out of order: the screen goes by achieve level).
class CollectionProgressScreenTest : public endscreens::EndScreenFixture {
protected:
    void BuildScreen(std::vector<std::shared_ptr<ModelSet>> sets) {
        Build([&] {
            auto& system = GameObject::Create("ModelSetSystem").AddComponent<ModelSetSystem>();
            system.modelSetData = std::make_shared<ModelSetData>();
            system.modelSetData->modelSetList = std::move(sets);
            GameObject& object = Child("CollectionProgressScreen");
            screen = &object.AddComponent<CollectionProgressScreen>();
            screen->group = &object.AddComponent<engine::CanvasGroup>();
            screen->okButton = &Child("Claim", &object).AddComponent<engine::Button>();
            GameObject& offer = Child("Offer", &object);
            screen->adsMediator = &offer.AddComponent<AdsMediator>();
            screen->adsMediator->progress = &Child("Spinner", &offer);
            screen->adsMediator->available = &Child("Ready", &offer);
            screen->adsMediator->takeOffer = &Child("TakeOffer", &offer).AddComponent<engine::Button>();
            screen->adsMediator->noThanks = &Child("NoThanks", &offer).AddComponent<engine::Button>();
            GameObject& info = Child("IngredientInfo", &object);
            screen->ingredientInfoRT = &info.AddComponent<engine::RectTransform>();
            screen->closedImage = &Child("Closed", &info).AddComponent<engine::Image>();
            screen->openedImage = &Child("Opened", &info).AddComponent<engine::Image>();
            GameObject& progress = Child("IngredientProgress", &object);
            screen->ingredientProgressRT = &progress.AddComponent<engine::RectTransform>();
            // Starts hidden, so a test that finds it shown knows the screen turned it on itself.
            progress.SetActive(false);
            screen->openProgressTMP = &Child("Percent", &progress).AddComponent<engine::Text>();
            screen->shine = &Child("Shine", &object).AddComponent<engine::Image>();
            screen->pointerDetecter = &Child("TapArea", &object).AddComponent<PointerDetecter>();
            screen->tapToContinueTMP = &Child("TapToContinue", &object).AddComponent<engine::Text>();
            ad = &FakeAd();
        });
        // Counts departures from the screen, whether by claim, tap or ad. The counter belongs to
        // the fixture and survives a destroyed screen.
        screen->OnOkButtonClick.Add([this] { ++oks; }, screen);
    }

    void BuildOneFiveNine() { BuildScreen({SetAt(9, Halloween), SetAt(1, Heroes), SetAt(5, Mages)}); }

    // Shows the screen for the level counter `level`, as the finish does.
    void Run(int level) {
        PlayerData::Instance()->level.SetValue(level);
        screen->Show(false);
        screen->UpdateProgress();
    }

    static bool Shown(engine::Component* component) { return component->gameObject().activeSelf(); }
    float Fill() const { return screen->openedImage->fillAmount(); }
    std::string Percent() const { return screen->openProgressTMP->text(); }
    // Needs the tap area and its text together; false is returned as soon as one of them is
    // hidden.
    bool TapToContinue() const { return Shown(screen->pointerDetecter.get()) && Shown(screen->tapToContinueTMP.get()); }
    void Tap() {
        engine::PointerEventData press;
        // Calls the detector directly, without a raycast, so it does not prove that the area can
        // be tapped; the tests check TapToContinue beforehand.
        screen->pointerDetecter->OnPointerDown(press);
    }

    CollectionProgressScreen* screen = nullptr;
    AdsScreen* ad = nullptr;
    int oks = 0;
};

// What one level should give: the fill before and after it, the set it leads to, and the line
// logged.
struct PeriodCase {
    int level;
    float from;
    float to;
    int target;  // achieve level of the target set
    const char* log;
};

TEST_F(CollectionProgressScreenTest, PeriodsRunFromTheHighestSetUnlockedBeforeTheLevelToTheNext) {
    BuildOneFiveNine();
    screen->Show(true);
    const PeriodCase cases[] = {
        {2, 0, 0.25f, 5, "0 -> 0.25"},   {5, 0.75f, 1, 5, "0.75 -> 1"},  {6, 0, 0.25f, 9, "0 -> 0.25"},
        {9, 0.75f, 1, 9, "0.75 -> 1"},   {12, 1, 1, 9, "1 -> 1"},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.level);
        // Two cases log the same text, so a line left from an earlier case would let a later one
        // pass unearned.
        world.ClearLog();
        CollectionProgressScreen::Periods periods = screen->CalculatePeriods(c.level);
        ASSERT_NE(periods.target, nullptr);
        EXPECT_FLOAT_EQ(periods.from, c.from);
        EXPECT_FLOAT_EQ(periods.to, c.to);
        EXPECT_EQ(periods.target->achieveLevel, c.target);
        EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, c.log));
    }
}

TEST_F(CollectionProgressScreenTest, ALevelThatUnlocksTheNextSetRecordsItFirstThenFillsPopsAndOffersTheClaim) {
    BuildOneFiveNine();
    // The stash outlives the test, so it is emptied to make sure the set found below was recorded
    // by this run.
    GameStash::newSet = nullptr;
    GameStash::newSetType = Unknown;
    Run(5);
    world.Step();
    ASSERT_NE(GameStash::newSet, nullptr) << "recorded before the fill";
    EXPECT_EQ(GameStash::newSet->achieveLevel, 5);
    EXPECT_EQ(GameStash::newSetType, Mages);
    EXPECT_EQ(Percent(), "75%");
    EXPECT_FLOAT_EQ(Fill(), 0.75f);
    EXPECT_FALSE(Shown(screen->ingredientProgressRT.get())) << "a full picture shows no percentage";
    EXPECT_FALSE(Shown(screen->okButton.get()));
    EXPECT_FALSE(TapToContinue());

    // Lands in the middle of the fill, which starts after 0.5 s and is over by the check 0.3 s
    // later.
    world.StepSeconds(0.5 + 0.25);
    EXPECT_TRUE(HapticLoopRuns()) << "during the fill";
    EXPECT_GT(Fill(), 0.75f);
    EXPECT_LT(Fill(), 1);
    EXPECT_FALSE(Shown(screen->shine.get()));
    world.StepSeconds(0.3);
    EXPECT_FALSE(HapticLoopRuns());
    EXPECT_EQ(Percent(), "100%");
    EXPECT_TRUE(Shown(screen->shine.get()));
    EXPECT_TRUE(Playing("nextEgg"));
    // The claim is due 1 s after the fill, at about 2 s in all; the checks fall just before and
    // just after that.
    world.StepSeconds(0.9);
    EXPECT_FALSE(Shown(screen->okButton.get())) << "1 s after the fill";
    world.StepSeconds(0.2);
    EXPECT_TRUE(Shown(screen->okButton.get()));
    EXPECT_FALSE(TapToContinue());
    EXPECT_FALSE(Shown(screen->adsMediator->takeOffer.get())) << "no offer with rewardNewCollection 0";
    // Time for the pop to finish, so that the scale is exactly 1 and not on its way there.
    world.StepSeconds(0.3);
    EXPECT_EQ(screen->okButton->transform().localScale().x, 1) << "popped in";

    int haptics = Haptics();
    endscreens::Click(*screen->okButton);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(Haptics(), haptics + 1);
    EXPECT_TRUE(Playing("nextPhase"));
}

TEST_F(CollectionProgressScreenTest, ALevelShortOfTheNextSetFillsAndThenWaitsForATapAtAnyFrameTime) {
    for (double frameTime : {1.0 / 60, 0.05, 0.1}) {
        SCOPED_TRACE(frameTime);
        world.SetFrameTime(frameTime);
        BuildOneFiveNine();
        GameStash::newSet = nullptr;
        Run(6);
        world.Step();
        EXPECT_EQ(Percent(), "0%");
        EXPECT_TRUE(Shown(screen->ingredientProgressRT.get()));
        // The extra frame allows for waits that end on a frame boundary; at 0.1 s frames that can
        // be a full 0.1 s late.
        world.StepSeconds(1.0 + frameTime);
        EXPECT_EQ(Percent(), "25%");
        EXPECT_FLOAT_EQ(Fill(), 0.25f);
        EXPECT_FALSE(HapticLoopRuns());
        EXPECT_FALSE(TapToContinue());
        world.StepSeconds(1 + frameTime);
        EXPECT_TRUE(TapToContinue());
        EXPECT_FALSE(Shown(screen->okButton.get()));
        EXPECT_FALSE(Shown(screen->shine.get()));
        // Level 6 falls short of the set at 9, so nothing may be recorded as new.
        EXPECT_EQ(GameStash::newSet, nullptr);
        Tap();
        EXPECT_EQ(oks, 1);
        // Takes this round's screen away and runs a frame before the next round builds another.
        engine::Destroy(*canvas);
        world.Step();
        oks = 0;
    }
}

TEST_F(CollectionProgressScreenTest, WithTheRewardOfferOnTheClaimGoesThroughTheAd) {
    PublisherSettings settings;
    settings.gameConfig.rewardNewCollection = 1;
    // Configured before the screen is built and run, so that the unlock leads to the offer instead
    // of the bare claim button.
    MoravelInternal::QvManager::Instance().Configure(settings);
    AdsWraper::isAvailableAds = true;
    BuildOneFiveNine();

    // How often the screen was left, and whether the claim button shows, after each way an offer
    // can end.
    struct OutcomeCase {
        Result result;
        int oks;
        bool claimShown;
    };
    for (OutcomeCase c : {OutcomeCase{Result::NoThanks, 1, false}, {Result::AdsAbort, 1, false}, {Result::AdsDone, 0, true}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        oks = 0;
        world.ClearLog();
        // The same screen serves all three rounds, so each run must also undo what the last one
        // showed, such as the claim button.
        Run(5);
        world.StepSeconds(2.1);
        EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "Show offer: ad_rewarded_new_collection"));
        EXPECT_FALSE(Shown(screen->okButton.get()));
        AdsMediator& offer = *screen->adsMediator;
        if (c.result == Result::NoThanks) {
            // The no-thanks button appears 3 s after the offer, which itself came about 2 s into
            // the run.
            world.StepSeconds(3);
            endscreens::Click(*offer.noThanks);
        } else {
            world.StepSeconds(0.2);
            offer.TakeOffer();
            // 7.6 s passes the ad's end at 7.5 s and brings the reward; 4.5 s stops while the ad
            // can still be closed.
            world.StepSeconds(c.result == Result::AdsDone ? 7.6 : 4.5);
            if (c.result == Result::AdsAbort) {
                ad->Close();
                // Covers the half second between closing the ad and its abort result.
                world.StepSeconds(0.6);
            }
        }
        // A watched ad leaves the count at 0, because the player still has to press the claim
        // button it reveals.
        EXPECT_EQ(oks, c.oks) << "declining or aborting leaves the screen at once";
        EXPECT_EQ(Shown(screen->okButton.get()), c.claimShown);
        if (c.claimShown) {
            EXPECT_FALSE(Shown(offer.takeOffer.get()));
        }
    }
}

TEST_F(CollectionProgressScreenTest, AFillJustShortOfFullReadsNinetyNinePercent) {
    // Sets 1000 levels apart put level 1000 at 999/1000. The text must cut 99.9 to 99: rounding
    // would announce 100% with the set still locked.
    BuildScreen({SetAt(1, Heroes), SetAt(1001, Mages)});
    Run(1000);
    world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Fill(), 0.999f);
    EXPECT_EQ(Percent(), "99%");
}

TEST_F(CollectionProgressScreenTest, WithoutTwoSetsOrAnUnlockedOneItSaysSoAndWaitsForATap) {
    // No set at all, one set with nothing after it, and two sets whose first unlocks at 3 while
    // the run is at level 2.
    const std::vector<std::vector<std::shared_ptr<ModelSet>>> collections = {
        {}, {SetAt(1, Heroes)}, {SetAt(3, Heroes), SetAt(5, Mages)}};
    for (const auto& sets : collections) {
        SCOPED_TRACE(sets.size());
        world.ClearLog();
        BuildScreen(sets);
        Run(2);
        world.Step();
        EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "CollectionProgressScreen"));
        // One frame is enough: without a fill to wait for, the way on opens at once, so bad data
        // does not hold the player here.
        EXPECT_TRUE(TapToContinue());
        EXPECT_FALSE(Shown(screen->okButton.get()));
        Tap();
        EXPECT_EQ(oks, 1);
        engine::Destroy(*canvas);
        world.Step();
        oks = 0;
    }
}

TEST_F(CollectionProgressScreenTest, AScreenPutAwayDuringItsFillStopsItsHapticLoop) {
    BuildOneFiveNine();
    Run(6);
    world.StepSeconds(0.7);
    ASSERT_TRUE(HapticLoopRuns());
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::NONE, false);
    screen->Hide(true);
    // No frame runs between hiding and this check, so the loop must stop within the calls
    // themselves and not at some later step.
    EXPECT_FALSE(HapticLoopRuns());
    int haptics = Haptics();
    // Longer than the whole sequence of about 2 s, so any part still running would play a haptic
    // or show the tap text.
    world.StepSeconds(3);
    EXPECT_EQ(Haptics(), haptics);
    EXPECT_FALSE(TapToContinue()) << "its sequence went with it";

    // Shown again for the next level, it runs in full.
    Run(7);
    world.StepSeconds(2.1);
    EXPECT_TRUE(TapToContinue());
    EXPECT_EQ(Percent(), "50%");
}

TEST_F(CollectionProgressScreenTest, StartingTheProgressAgainReplacesTheRunningOne) {
    BuildOneFiveNine();
    Run(6);
    world.StepSeconds(0.7);
    screen->UpdateProgress();
    // 2.2 s after the first start but 1.5 s after the second, so a tap text here could only come
    // from the run that was replaced.
    world.StepSeconds(1.5);
    EXPECT_FALSE(TapToContinue()) << "the first run would have ended by now";
    world.StepSeconds(0.6);
    EXPECT_TRUE(TapToContinue());
    // One level's worth of progress: starting twice must not add the step twice.
    EXPECT_EQ(Percent(), "25%");
}

} // namespace

/*
 * Checks how the screen manager moves between compositions, the lists of elements that belong to a
 * screen type. On a switch it compares the new composition with its list of shown elements: those
 * in both are left alone, those that leave fade out, and those that arrive are shown. Many tests
 * read that list through Shown() and then the alpha and active flag of the elements, since the
 * list changes at once while a fade takes 0.3 s. Compositions have to be registered before
 * ui.Close(), which lets set-up run. The last tests cover the interactable flag and the queue of
 * sequences.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "game/interface/LevelProgressWidget.h"
#include "game/interface/Sound.h"
#include "game/interface/SoundData.h"
#include "game/interface/SourcePool.h"
#include "game/interface/UIScreens.h"
#include "tests/game/interface/ScreenCanvas.h"
#include "tests/game/support/GameTest.h"

namespace {

using UI::IScreenElement;
using UI::TemplateScreen;
using UI::UIScreens;

using UIScreensTest = gametest::GameTest;

TEST_F(UIScreensTest, ItHidesEveryElementAtSetUpAndHandsOutTheFirstOfATypeInChildOrder) {
    UI::LevelProgressWidget* first = nullptr;
    UI::LevelProgressWidget* second = nullptr;
    {
        // The scope holds set-up back until the whole tree stands, so the manager finds both
        // widgets when it collects its elements.
        engine::ConstructionScope scope;
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<UI::UIScreens>();
        auto& hud = engine::GameObject::Create("Hud");
        hud.transform().SetParent(&canvas.transform(), false);
        // An inactive parent must not keep the search from reaching the widget inside it. The
        // search goes down through each child before the next one, so Nested, one level deeper,
        // still comes before Later.
        hud.SetActive(false);
        auto& nested = engine::GameObject::Create("Nested");
        nested.transform().SetParent(&hud.transform(), false);
        first = &nested.AddComponent<UI::LevelProgressWidget>();
        auto& later = engine::GameObject::Create("Later");
        later.transform().SetParent(&canvas.transform(), false);
        second = &later.AddComponent<UI::LevelProgressWidget>();
    }
    EXPECT_EQ(UI::UIScreens::Instance()->GetElement<UI::LevelProgressWidget>(), first)
        << "inside an inactive panel, and before the later one";
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
}

// The test builds no manager, so Instance() supplies an empty one, and asking it for an element
// gives null instead of failing.
TEST_F(UIScreensTest, AManagerWithoutElementsGivesNull) {
    EXPECT_EQ(UI::UIScreens::Instance()->GetElement<UI::LevelProgressWidget>(), nullptr);
}

// Three screens A, B, C; the crash screen shows A and B, the capsule screen C and B.
class ScreenSwitchTest : public gametest::GameTest {
protected:
    // B belongs to both compositions and is listed second in each, so a switch between them has
    // one element that stays, one that leaves and one that arrives.
    ScreenSwitchTest() {
        ui.Compose(TypeScreen::CRASH_PHASE_SCREEN, {&a, &b});
        ui.Compose(TypeScreen::CAPSULE_PHASE_SCREEN, {&c, &b});
    }

    // Returns plain pointers in the manager's own order, so that the tests can compare both
    // membership and order.
    std::vector<IScreenElement*> Shown() const {
        std::vector<IScreenElement*> shown;
        for (const auto& element : ui.screens->ShownElements()) shown.push_back(element.get());
        return shown;
    }

    // Must stay declared before the three references, which are made from it. They are bound
    // before the constructor body runs, so the compositions there can take their addresses.
    gametest::ScreenCanvas ui;
    TemplateScreen& a = ui.Screen("A");
    TemplateScreen& b = ui.Screen("B");
    TemplateScreen& c = ui.Screen("C");
};

TEST_F(ScreenSwitchTest, EveryElementStartsHiddenAndAShownOneFadesInOverTheFadeTime) {
    ui.Close();
    for (TemplateScreen* screen : {&a, &b, &c}) {
        EXPECT_FALSE(gametest::ActiveOf(*screen));
        EXPECT_EQ(gametest::AlphaOf(*screen), 0);
    }
    ui.screens->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, false);
    EXPECT_TRUE(gametest::ActiveOf(a));
    world.StepSeconds(0.15);
    EXPECT_GT(gametest::AlphaOf(a), 0.3f);
    EXPECT_LT(gametest::AlphaOf(a), 1);
    world.StepSeconds(0.15);
    EXPECT_EQ(gametest::AlphaOf(a), 1);
    EXPECT_EQ(gametest::AlphaOf(b), 1);
    EXPECT_FALSE(gametest::ActiveOf(c));
    EXPECT_EQ(Shown(), (std::vector<IScreenElement*>{&a, &b}));
}

TEST_F(ScreenSwitchTest, AnElementOfBothCompositionsKeepsItsPlaceAndItsFade) {
    ui.Close();
    ui.screens->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, false);
    world.StepSeconds(0.15);
    float halfWay = gametest::AlphaOf(b);
    ui.screens->GoToScreen(TypeScreen::CAPSULE_PHASE_SCREEN, false);
    // The capsule composition lists C first, yet B leads: elements that stay keep their place and
    // new ones are added after them.
    EXPECT_EQ(Shown(), (std::vector<IScreenElement*>{&b, &c}));
    EXPECT_EQ(gametest::AlphaOf(b), halfWay) << "not shown again";
    // B's own fade goes on to its end at 0.3 s; a restarted one would still be under way.
    world.StepSeconds(0.15);
    EXPECT_EQ(gametest::AlphaOf(b), 1);
    EXPECT_LT(gametest::AlphaOf(c), 1);
    // A began to leave at 0.15 s, so its fade ends at 0.45 s; this step brings the clock to 0.5 s.
    world.StepSeconds(0.2);
    EXPECT_FALSE(gametest::ActiveOf(a)) << "the leaving one faded out";
    EXPECT_EQ(gametest::AlphaOf(a), 0);
}

// The immediate flag applies only to arriving elements. A is still at alpha 1 right after the
// switch because no frame has run, and it needs the full 0.3 s to go.
TEST_F(ScreenSwitchTest, LeavingElementsFadeOutEvenWhenTheSwitchIsImmediate) {
    ui.Close();
    ui.screens->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, true);
    EXPECT_EQ(gametest::AlphaOf(a), 1);
    ui.screens->GoToScreen(TypeScreen::CAPSULE_PHASE_SCREEN, true);
    EXPECT_EQ(gametest::AlphaOf(c), 1) << "arriving: at once";
    EXPECT_TRUE(gametest::ActiveOf(a)) << "leaving: with its fade";
    EXPECT_EQ(gametest::AlphaOf(a), 1);
    world.StepSeconds(0.3);
    EXPECT_FALSE(gametest::ActiveOf(a));
}

TEST_F(ScreenSwitchTest, NoneFadesOutWhatTheManagerShowedAndNothingElse) {
    // On the canvas but in no composition, and shown directly. The manager never put it on its
    // shown list, so a switch to NONE has no reason to touch it.
    TemplateScreen& popup = ui.Screen("Popup");
    ui.Close();
    ui.screens->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, true);
    popup.Show(true);
    ui.screens->GoToScreen(TypeScreen::NONE, false);
    EXPECT_TRUE(Shown().empty());
    world.StepSeconds(0.3);
    EXPECT_FALSE(gametest::ActiveOf(a));
    EXPECT_FALSE(gametest::ActiveOf(b));
    EXPECT_TRUE(gametest::ActiveOf(popup)) << "shown by other code";
    EXPECT_EQ(gametest::AlphaOf(popup), 1);
    EXPECT_EQ(ui.screens->CurrentScreen(), TypeScreen::NONE);
}

// NONE first sends away what is shown, then shows its own composition. B is thus hidden and shown
// within one call and, unlike in an ordinary switch, is not simply kept. Its show must cancel the
// hide, or B would be deactivated when that fade ended.
TEST_F(ScreenSwitchTest, ACompositionForNoneIsShownAfterEverythingFadedOut) {
    ui.Compose(TypeScreen::NONE, {&b, &c});
    ui.Close();
    ui.screens->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, true);
    ui.screens->GoToScreen(TypeScreen::NONE, false);
    EXPECT_EQ(Shown(), (std::vector<IScreenElement*>{&b, &c}));
    world.StepSeconds(0.3);
    EXPECT_FALSE(gametest::ActiveOf(a));
    EXPECT_TRUE(gametest::ActiveOf(b)) << "its fade out was cancelled by its show";
    EXPECT_EQ(gametest::AlphaOf(b), 1);
    EXPECT_EQ(gametest::AlphaOf(c), 1);
}

// A type without a composition leaves the shown elements as they are, whereas NONE clears them
// even when it has no composition. The 0.5 s step is longer than a fade, so a fade started by
// mistake would have ended and be noticed.
TEST_F(ScreenSwitchTest, AValueWithoutACompositionOnlyChangesTheCurrentScreen) {
    ui.Close();
    ui.screens->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, true);
    ui.screens->GoToScreen(TypeScreen::SHELVES_SCREEN, false);
    world.StepSeconds(0.5);
    EXPECT_EQ(ui.screens->CurrentScreen(), TypeScreen::SHELVES_SCREEN);
    EXPECT_EQ(Shown(), (std::vector<IScreenElement*>{&a, &b}));
    EXPECT_TRUE(gametest::ActiveOf(a));
    EXPECT_TRUE(gametest::ActiveOf(b));
}

TEST_F(ScreenSwitchTest, EveryCallForTheFinishScreenPlaysItsSoundEvenWhenItIsShown) {
    ui.Compose(TypeScreen::FINISH_SCREEN, {&a});
    std::vector<engine::AudioSource*> pool;
    {
        // Keeps the service from setting itself up until its group and its pool have been filled.
        engine::ConstructionScope scope;
        auto& soundObject = engine::GameObject::Create("Sound");
        Sound& sound = soundObject.AddComponent<Sound>();
        sound.uISounds.finishScreen = std::make_shared<SoundData>();
        sound.uISounds.finishScreen->name = "FinishScreen";
        sound.uISounds.finishScreen->clips.push_back(engine::AudioClip::Create("finish", 22050, 1, 22050));
        SourcePool& sources = soundObject.AddComponent<SourcePool>();
        for (int i = 0; i < 3; ++i) {
            pool.push_back(&soundObject.AddComponent<engine::AudioSource>());
            sources.sources.emplace_back(pool.back());
        }
    }
    ui.Close();
    // No frame is stepped between the calls below, so clips already started go on playing and the
    // count adds up: 1 after the first finish call and 2 after the second.
    auto playing = [&] { return std::count_if(pool.begin(), pool.end(), [](auto* source) { return source->isPlaying(); }); };
    ui.screens->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, false);
    EXPECT_EQ(playing(), 0);
    ui.screens->GoToScreen(TypeScreen::FINISH_SCREEN, false);
    EXPECT_EQ(playing(), 1);
    ui.screens->GoToScreen(TypeScreen::FINISH_SCREEN, false);
    EXPECT_EQ(playing(), 2) << "already shown, and played again";
    // Another screen type must not play the finish sound, so the count stays at 2.
    ui.screens->GoToScreen(TypeScreen::OPEN_SHELFKEEPER_SCREEN, false);
    EXPECT_EQ(playing(), 2);
}

// The manager goes by its own list, not by what is actually visible. B, hidden behind its back,
// counts as an element that stays, so the capsule screen does not show it. Only after a switch to
// a composition without B does it count as arriving again.
TEST_F(ScreenSwitchTest, AnElementHiddenByOtherCodeIsNotShownAgainUntilASwitchDropsIt) {
    ui.Compose(TypeScreen::LINK_PHASE_SCREEN, {&a});
    ui.Close();
    ui.screens->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, true);
    b.Hide(true);
    ui.screens->GoToScreen(TypeScreen::CAPSULE_PHASE_SCREEN, false);
    world.StepSeconds(0.3);
    EXPECT_FALSE(gametest::ActiveOf(b)) << "still listed as shown";
    // The link screen drops B; the capsule screen then shows it.
    ui.screens->GoToScreen(TypeScreen::LINK_PHASE_SCREEN, false);
    // Follows without a frame in between, so B's new show also has to override the hide that the
    // link screen has just started.
    ui.screens->GoToScreen(TypeScreen::CAPSULE_PHASE_SCREEN, false);
    world.StepSeconds(0.3);
    EXPECT_TRUE(gametest::ActiveOf(b));
    EXPECT_EQ(gametest::AlphaOf(b), 1);
}

TEST_F(ScreenSwitchTest, AnElementStillFadingOutFadesBackFromItsAlpha) {
    ui.Close();
    ui.screens->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, true);
    ui.screens->GoToScreen(TypeScreen::CAPSULE_PHASE_SCREEN, false);
    world.StepSeconds(0.15);
    float fadingOut = gametest::AlphaOf(a);
    ASSERT_GT(fadingOut, 0);
    ASSERT_LT(fadingOut, 1);
    // A is in the middle of leaving and no longer on the shown list, so the switch treats it as
    // arriving. Its fade in takes over from the alpha reached so far instead of starting at 0.
    ui.screens->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, false);
    world.Step();
    EXPECT_GE(gametest::AlphaOf(a), fadingOut) << "from where it was, up";
    // Longer than what was left of the old fade out, so a deactivation still pending would have
    // struck by now.
    world.StepSeconds(0.5);
    EXPECT_TRUE(gametest::ActiveOf(a)) << "the pending deactivation is gone";
    EXPECT_EQ(gametest::AlphaOf(a), 1);
}

// The second C finds itself already on the shown list and is skipped, so the list keeps the order
// of first appearance.
TEST_F(ScreenSwitchTest, AnElementListedTwiceIsShownOnce) {
    ui.Compose(TypeScreen::LINK_PHASE_SCREEN, {&c, &a, &c});
    ui.Close();
    ui.screens->GoToScreen(TypeScreen::LINK_PHASE_SCREEN, false);
    EXPECT_EQ(Shown(), (std::vector<IScreenElement*>{&c, &a}));
}

TEST_F(ScreenSwitchTest, ADestroyedElementLeavesTheShownListAndMatchesNoEntry) {
    ui.Close();
    ui.screens->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, true);
    engine::Destroy(b.gameObject());
    // Gives the destruction a frame to take effect before the switch. The capsule composition
    // still has its entry for B, but that entry no longer matches a live element and only C is
    // shown.
    world.Step();
    ui.screens->GoToScreen(TypeScreen::CAPSULE_PHASE_SCREEN, false);
    EXPECT_EQ(Shown(), std::vector<IScreenElement*>{&c});
    ui.screens->GoToScreen(TypeScreen::NONE, false);
    EXPECT_TRUE(Shown().empty());
}

// Entries are checked at set-up, and the number in each message is the position in the
// composition, counted from 0: the null is element 0 and the canvas group, which is not a screen
// element, is element 2. The valid entry between them still works.
TEST_F(ScreenSwitchTest, EmptyAndForeignEntriesAreReportedOnceAtSetUpAndSkipped) {
    engine::GameObject& label = ui.Child("Label");
    engine::CanvasGroup& notAScreen = label.AddComponent<engine::CanvasGroup>();
    ui.Compose(TypeScreen::FINISH_SCREEN, {nullptr, &a, &notAScreen});
    ui.Close();
    EXPECT_EQ(world.CountLog(engine::LogLevel::Error, "[UIScreens] Composition FINISH_SCREEN: element 0 is empty"), 1);
    EXPECT_EQ(world.CountLog(engine::LogLevel::Error,
                             "[UIScreens] Composition FINISH_SCREEN: element 2 (engine.CanvasGroup on 'Label') is no "
                             "screen element"),
              1);
    world.ClearLog();
    ui.screens->GoToScreen(TypeScreen::FINISH_SCREEN, false);
    // Empties the shown list, so the second switch to the finish screen has to go through the bad
    // entries again. The log staying free of them shows that they are not reported on every
    // switch.
    ui.screens->GoToScreen(TypeScreen::NONE, false);
    ui.screens->GoToScreen(TypeScreen::FINISH_SCREEN, false);
    EXPECT_EQ(Shown(), std::vector<IScreenElement*>{&a});
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, "[UIScreens]"));
}

// At a frame time of 0.1 s the fade takes three frames, whatever the frame rate.
TEST_F(ScreenSwitchTest, FadesTakeTheirTimeAtAnyFrameRate) {
    world.SetFrameTime(0.1);
    ui.Close();
    ui.screens->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, false);
    // Two frames make 0.2 s of the 0.3 s fade, so the element is not finished yet; the third frame
    // completes it. On the way out, that third frame is also the one that deactivates the object.
    world.Step(2);
    EXPECT_LT(gametest::AlphaOf(a), 1);
    world.Step();
    EXPECT_EQ(gametest::AlphaOf(a), 1);
    ui.screens->GoToScreen(TypeScreen::NONE, false);
    world.Step(2);
    EXPECT_TRUE(gametest::ActiveOf(a));
    world.Step();
    EXPECT_FALSE(gametest::ActiveOf(a));
}

TEST_F(ScreenSwitchTest, InteractableIsFalseUntilSetAndSwitchesTheRaycaster) {
    ui.Close();
    // Until the first SetIsInteractable the flag and the raycaster disagree: the flag is false
    // while the raycaster is enabled. Code that needs to know whether input gets through cannot
    // rely on the flag alone before then.
    EXPECT_FALSE(ui.screens->IsInteractable());
    EXPECT_TRUE(ui.raycaster->enabled());
    ui.screens->SetIsInteractable(false);
    EXPECT_FALSE(ui.raycaster->enabled());
    ui.screens->SetIsInteractable(true);
    EXPECT_TRUE(ui.screens->IsInteractable());
    EXPECT_TRUE(ui.raycaster->enabled());
}

TEST_F(ScreenSwitchTest, WaitInteractableCountsRealTimeWhileTheGameIsPaused) {
    ui.Close();
    engine::Time::SetTimeScale(0);
    ui.screens->WaitInteractable(0.5f);
    // The raycaster goes off within the call itself, before a frame has run, so no tap can slip in
    // at the start of the wait.
    EXPECT_FALSE(ui.raycaster->enabled());
    // At 0.45 s the 0.5 s wait is still running; the next step takes the total to 0.55 s and past
    // its end. Game time stands still throughout, so a wait measured in it would never finish.
    world.StepSeconds(0.45);
    EXPECT_FALSE(ui.screens->IsInteractable());
    world.StepSeconds(0.1);
    EXPECT_TRUE(ui.screens->IsInteractable());
    EXPECT_TRUE(ui.raycaster->enabled());
    engine::Time::SetTimeScale(1);
}

// Waits, then records its value. The vector is held by reference across the wait, so it must
// outlive the sequence. The wait starts when the sequence gets its turn, not when it is created,
// which is how the test below can tell running in turn from running side by side.
engine::Sequence Note(std::vector<int>& notes, int value, double seconds) {
    co_await engine::Wait(seconds);
    notes.push_back(value);
}

TEST_F(ScreenSwitchTest, SquensionsRunInTurnAndAClearStopsThem) {
    ui.Close();
    std::vector<int> notes;
    std::vector<engine::Sequence> steps;
    steps.push_back(Note(notes, 1, 0.2));
    steps.push_back(Note(notes, 2, 0.2));
    steps.push_back(Note(notes, 3, 0.2));
    ui.screens->GoToSquension(std::move(steps));
    // With 0.2 s each, the values arrive at about 0.2, 0.4 and 0.6 s. At 0.25 s only the first is
    // there; run side by side, all three would be.
    world.StepSeconds(0.25);
    EXPECT_EQ(notes, std::vector<int>{1}) << "the second waits for the first";
    world.StepSeconds(0.2);
    EXPECT_EQ(notes, (std::vector<int>{1, 2}));
    // Set by hand so that finding it false afterwards shows that the clear resets it.
    UIScreens::waitingSquension = true;
    ui.screens->ClearSquension();
    EXPECT_FALSE(UIScreens::waitingSquension);
    // Runs to 0.95 s, well past the 0.6 s at which the third sequence would have added its value.
    world.StepSeconds(0.5);
    EXPECT_EQ(notes, (std::vector<int>{1, 2}));
}

} // namespace

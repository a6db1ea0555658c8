/*
 * Checks how the tutorial host shows, hides and looks up the overlays beneath it, and how their
 * fades behave when they are interrupted. The fixture builds the host with a tap and a choice
 * overlay, and ui.Close() then lets set-up run, which hides them and fixes the list the host
 * searches. Overlays a test wants found must therefore be added before Close(). A fade takes 0.3
 * s, so the tests step 0.15 s to look at it half way and another 0.15 s to see its end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameStash.h"
#include "game/interface/ChoiceTutorialScreen.h"
#include "game/interface/CrashTutorialScreen.h"
#include "game/interface/LocationTutorialScreen.h"
#include "game/interface/TapTutorialScreen.h"
#include "game/interface/TutorialsScreen.h"
#include "tests/game/interface/ScreenCanvas.h"
#include "tests/game/support/GameTest.h"

namespace {

using UI::TutorialsScreen;

// Hides the overlay it sits in when its hand is switched on.
class HidesOverlayOnEnable : public engine::Behaviour {
public:
    // Assigned only after AddComponent has returned, hence the null check in OnEnable.
    TutorialOverlay* overlay = nullptr;

protected:
    void OnEnable() override {
        // Calls back into the overlay while the overlay is still switching its hand on, which is
        // the re-entrant case the last test needs.
        if (overlay) overlay->Hide(false);
    }
};

// The host on the canvas, with a tap and a choice overlay under it.
class TutorialsScreenTest : public gametest::GameTest {
protected:
    // The overlays are parented under the host before set-up, since the host collects them then.
    // disableUI is a static that outlives a test, so it is reset here and again in the destructor;
    // a value left at true would make ShowTutorial do nothing in the tests that follow.
    TutorialsScreenTest() {
        GameStash::disableUI = false;
        engine::GameObject& hostObject = ui.Child("Tutorials");
        host = &hostObject.AddComponent<TutorialsScreen>();
        host->group = &hostObject.AddComponent<engine::CanvasGroup>();
        tap = &AddOverlay<TapTutorialScreen>("Tap");
        choice = &AddOverlay<ChoiceTutorialScreen>("Choice");
    }
    ~TutorialsScreenTest() override { GameStash::disableUI = false; }

    // Builds an overlay with its canvas group, hand and panel already assigned. Call it while a
    // construction scope is open, either the canvas's own before Close() or an explicit one, so
    // that the fields are filled before the overlay is set up.
    template <typename T>
    T& AddOverlay(const std::string& name) {
        engine::GameObject& object = ui.Child(name, &host->gameObject());
        T& overlay = object.AddComponent<T>();
        overlay.canvasGroup = &object.AddComponent<engine::CanvasGroup>();
        engine::GameObject& hand = ui.Child("Hand", &object);
        hand.AddComponent<engine::RectTransform>();
        overlay.hand = &hand;
        overlay.infoPanel = &ui.Child("Panel", &object);
        return overlay;
    }

    // Reads the object's own flag, not the state inherited from its parents. An overlay under a
    // hidden host therefore counts as inactive only if it was itself hidden.
    static bool Active(const engine::Component& component) { return component.gameObject().activeSelf(); }
    static float Alpha(const TutorialOverlay& overlay) { return overlay.canvasGroup->alpha(); }
    static bool HandOn(const TutorialOverlay& overlay) { return overlay.hand->activeSelf(); }
    // Turns the exception into text so that a failure prints the message that differed. Only
    // runtime_error is caught; an exception of an unrelated type goes on to fail the test.
    static std::string ThrownBy(const std::function<void()>& call) {
        try {
            call();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "nothing thrown";
    }

    gametest::ScreenCanvas ui;
    TutorialsScreen* host = nullptr;
    TapTutorialScreen* tap = nullptr;
    ChoiceTutorialScreen* choice = nullptr;
};

// A hidden host appears at full alpha straight away and only the overlay fades, because fading
// both would multiply the two alphas. The hand waits for the end of the overlay's fade.
TEST_F(TutorialsScreenTest, OnAnInactiveHostTheHostShowsAtOnceAndTheOverlayFadesIn) {
    ui.Close();
    ASSERT_FALSE(Active(*host)) << "hidden at set-up";
    host->ShowTutorial<TapTutorialScreen>(false);
    EXPECT_TRUE(Active(*host));
    EXPECT_EQ(host->group->alpha(), 1);
    EXPECT_TRUE(Active(*tap));
    EXPECT_EQ(Alpha(*tap), 0);
    world.StepSeconds(0.15);
    EXPECT_GT(Alpha(*tap), 0.3f);
    EXPECT_LT(Alpha(*tap), 1);
    EXPECT_FALSE(HandOn(*tap)) << "the hand waits for the end of the fade";
    world.StepSeconds(0.15);
    EXPECT_EQ(Alpha(*tap), 1);
    EXPECT_TRUE(HandOn(*tap));
    EXPECT_FALSE(Active(*choice));
}

TEST_F(TutorialsScreenTest, WithUiDisabledShowDoesNothingWhileHideStillHides) {
    ui.Close();
    // Shown before the flag is set, so there is a visible overlay for the hide to act on.
    host->ShowTutorial<TapTutorialScreen>(true);
    GameStash::disableUI = true;
    host->ShowTutorial<ChoiceTutorialScreen>(true);
    EXPECT_FALSE(Active(*choice));
    host->HideTutorial<TapTutorialScreen>(true);
    EXPECT_FALSE(Active(*tap));
    EXPECT_FALSE(HandOn(*tap));
}

// The host stays active while it fades, and showing an overlay in that time does not call off the
// host's own fade. It ends 0.3 s after Hide and takes the overlay with it, although that was on
// its way up again.
TEST_F(TutorialsScreenTest, TheHostsFadeOutTakesTheOverlaysAndHidesThemAllAgainAtItsEnd) {
    ui.Close();
    host->ShowTutorial<TapTutorialScreen>(true);
    host->Hide(false);
    world.StepSeconds(0.15);
    EXPECT_LT(Alpha(*tap), 1) << "fading with its own fade";
    // Shown again half way: the host's end still hides it at once.
    host->ShowTutorial<TapTutorialScreen>(false);
    // Slightly more than the remaining half, which brings the total to 0.31 s and past the end of
    // the host's fade.
    world.StepSeconds(0.16);
    EXPECT_FALSE(Active(*host));
    EXPECT_EQ(host->group->alpha(), 0);
    EXPECT_FALSE(Active(*tap));
    EXPECT_EQ(Alpha(*tap), 0);
    EXPECT_FALSE(HandOn(*tap));
}

TEST_F(TutorialsScreenTest, AnOverlayShownDuringItsHideFadeFadesBackAndStays) {
    ui.Close();
    host->ShowTutorial<TapTutorialScreen>(true);
    host->HideTutorial<TapTutorialScreen>(false);
    world.StepSeconds(0.15);
    float fadingOut = Alpha(*tap);
    ASSERT_GT(fadingOut, 0);
    host->ShowTutorial<TapTutorialScreen>(false);
    world.Step();
    // The new fade starts from the alpha the old one had reached, so the overlay does not drop to
    // 0 and flash.
    EXPECT_GE(Alpha(*tap), fadingOut);
    // Well past the moment the hide would have ended, so an overlay that is still active shows
    // that the hide was cancelled and not just delayed.
    world.StepSeconds(0.5);
    EXPECT_TRUE(Active(*tap));
    EXPECT_EQ(Alpha(*tap), 1);
    EXPECT_TRUE(HandOn(*tap));
}

TEST_F(TutorialsScreenTest, AMissingTypeThrowsWithItsNameAndOverlaysAddedLaterAreNotFound) {
    ui.Close();
    host->ShowTutorial<TapTutorialScreen>(true);
    {
        // Set-up of the host is already over, so the overlay built in this scope exists as a child
        // but is missing from the host's list.
        engine::ConstructionScope scope;
        AddOverlay<CrashTutorialScreen>("Crash");
    }
    const std::string expected = "Couldn't find tutorial of this type CrashTutorialScreen";
    EXPECT_EQ(ThrownBy([&] { host->ShowTutorial<CrashTutorialScreen>(false); }), expected);
    EXPECT_EQ(ThrownBy([&] { host->HideTutorial<CrashTutorialScreen>(false); }), expected);
    EXPECT_EQ(host->GetTutorialScreen<CrashTutorialScreen>(), nullptr);
    // One message after three failed lookups: GetTutorialScreen logs and returns null, while
    // ShowTutorial and HideTutorial throw without logging this text.
    EXPECT_EQ(world.CountLog(engine::LogLevel::Error, "No such a tutorial in tutorial list"), 1);
    EXPECT_EQ(host->GetTutorialScreen<TapTutorialScreen>(), tap);
}

// Raise catches what a handler throws, logs its message and goes on to the next handler. The
// second handler, added after the failing one, proves that the rest still run.
TEST_F(TutorialsScreenTest, AMissingOverlayThrownInsideAHandlerIsLoggedAndTheGameGoesOn) {
    ui.Close();
    engine::Event<> phaseStarted;
    bool after = false;
    phaseStarted.Add([&] { host->ShowTutorial<CrashTutorialScreen>(false); });
    phaseStarted.Add([&] { after = true; });
    phaseStarted.Raise();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "Couldn't find tutorial of this type CrashTutorialScreen"));
    EXPECT_TRUE(after);
}

TEST_F(TutorialsScreenTest, TheChoiceOverlayLeavesItsHandAloneOnShowAndSwitchesItOffOnHide) {
    ui.Close();
    host->ShowTutorial<ChoiceTutorialScreen>(false);
    world.StepSeconds(0.3);
    EXPECT_EQ(Alpha(*choice), 1);
    EXPECT_FALSE(HandOn(*choice));
    // Switched on by hand, as the caller of this overlay would do. Showing the overlay again must
    // leave it on; hiding it must switch it off.
    choice->hand->SetActive(true);
    host->ShowTutorial<ChoiceTutorialScreen>(true);
    EXPECT_TRUE(HandOn(*choice));
    host->HideTutorial<ChoiceTutorialScreen>(false);
    world.StepSeconds(0.3);
    EXPECT_FALSE(HandOn(*choice));
    EXPECT_FALSE(Active(*choice));
}

// The overlay has been inactive since set-up, so neither placing the hand nor Hand() may depend on
// a Show having run first.
TEST_F(TutorialsScreenTest, TheLocationHandIsPlacedBeforeTheOverlayWasEverShown) {
    LocationTutorialScreen& location = AddOverlay<LocationTutorialScreen>("Location");
    ui.Close();
    location.InitializeHandPosition({120, -340});
    EXPECT_EQ(location.hand->GetComponent<engine::RectTransform>()->anchoredPosition(), engine::Vector2(120, -340));
    EXPECT_EQ(location.Hand(), location.hand->GetComponent<engine::RectTransform>());
}

TEST_F(TutorialsScreenTest, AHandThatHidesItsOverlayWhenSwitchedOnEndsHidden) {
    tap->hand->AddComponent<HidesOverlayOnEnable>().overlay = tap;
    ui.Close();
    host->ShowTutorial<TapTutorialScreen>(false);
    // The fade in ends here and switches the hand on, which starts a hide from inside the end of
    // the show. That hide needs its own 0.3 s, so the overlay is still active now and gone after
    // the next step.
    world.StepSeconds(0.3);
    EXPECT_TRUE(Active(*tap)) << "fading out again";
    world.StepSeconds(0.3);
    EXPECT_FALSE(Active(*tap));
    EXPECT_FALSE(HandOn(*tap));
}

} // namespace

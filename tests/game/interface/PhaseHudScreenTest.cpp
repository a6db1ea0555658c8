/*
 * Checks how the four phase screens fade, pop their info panels and buttons, and answer clicks.
 * The fixture builds each screen by hand, and the tests call Show, Hide, ShowButton and
 * HideButton, step frames, and read alpha, scale and active state back. A shown screen first fades
 * in for 0.3 s and only then grows its panel, so most step lengths are chosen to land just before
 * or just after such a boundary. The location screen differs from the others in that it remembers
 * whether its button is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/interface/ChoicePhaseScreen.h"
#include "game/interface/CrashPhaseScreen.h"
#include "game/interface/LocationPhaseScreen.h"
#include "game/interface/StickerPhaseScreen.h"
#include "game/interface/VibrationInitiator.h"
#include "tests/game/interface/SoundFixture.h"

namespace {

// The phase HUDs as content builds them: a group, an info panel and, on the button screens, a
// button; a sound service whose next-phase sound can be heard, and haptics switched on.
class PhaseHudScreenTest : public soundtest::SoundFixture {
protected:
    // Reset hands back the recording backend, which the fixture keeps by reference to read the
    // haptics that were played.
    PhaseHudScreenTest() : haptics(engine::Haptics::Reset()) {
        GameStash::disableUI = false;
        // The nextPhase clip is set by its member initializer, which runs before this body, so it
        // is ready to go into the sound group.
        BuildSound(4, [this](Sound& sound) { sound.uISounds.nextPhase = Group("next", {nextPhase}); });
        {
            engine::ConstructionScope scope;
            auto& vibration = engine::GameObject::Create("Vibration").AddComponent<VibrationInitiator>();
            vibration.isActive = true;
            crash = &Screen<UI::CrashPhaseScreen>("Crash");
            choice = &Screen<UI::ChoicePhaseScreen>("Choice");
            choice->acceptButton = &Button(*choice);
            sticker = &Screen<UI::StickerPhaseScreen>("Sticker");
            sticker->nextButton = &Button(*sticker);
            location = &Screen<UI::LocationPhaseScreen>("Location");
            location->nextButton = &Button(*location);
        }
        PlayerData::Instance()->settings.EditValue().isVibrationEnable = true;
        PlayerData::Instance()->settings.Save();
    }
    // disableUI is shared by the whole process; left on by one test, it would keep the panels of
    // later tests at zero.
    ~PhaseHudScreenTest() override {
        GameStash::disableUI = false;
        engine::Haptics::Reset();
    }

    // Builds a screen with the two parts every phase HUD needs, a canvas group on its own object
    // and an info panel on a child. Buttons are added by the caller, as the crash screen has none.
    template <typename T>
    T& Screen(const std::string& name) {
        auto& object = engine::GameObject::Create(name);
        T& screen = object.AddComponent<T>();
        screen.group = &object.AddComponent<engine::CanvasGroup>();
        auto& panel = engine::GameObject::Create("InfoPanel");
        panel.transform().SetParent(&object.transform(), false);
        screen.infoPanel = &panel.AddComponent<engine::RectTransform>();
        return screen;
    }

    static engine::Button& Button(engine::Component& screen) {
        auto& object = engine::GameObject::Create("Button");
        object.transform().SetParent(&screen.transform(), false);
        object.AddComponent<engine::Image>();
        return object.AddComponent<engine::Button>();
    }

    // Reads x alone, taking the scale to be the same on all axes.
    static float Panel(const UI::PhaseHudScreen& screen) { return screen.infoPanel->transform().localScale().x; }
    static float Alpha(const UI::PhaseHudScreen& screen) { return screen.group->alpha(); }
    static bool Active(const engine::Component& component) { return component.gameObject().activeSelf(); }
    static float Scale(const engine::Button& button) { return button.transform().localScale().x; }

    // The largest value `read` gives over `seconds` of frames.
    float PeakOver(double seconds, const std::function<float()>& read) {
        // The value before the first frame counts too, so a scale that starts at 1 and shrinks has
        // a peak of 1.
        float peak = read();
        // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.45 s at 1/24 s is 10.8
        // frames and runs 11.
        int frames = static_cast<int>(seconds / world.frameTime() + 0.5);
        for (int i = 0; i < frames; ++i) {
            world.Step();
            peak = std::max(peak, read());
        }
        return peak;
    }

    std::shared_ptr<engine::AudioClip> nextPhase = Clip("next phase");
    engine::RecordingHapticsBackend& haptics;
    UI::CrashPhaseScreen* crash = nullptr;
    UI::ChoicePhaseScreen* choice = nullptr;
    UI::StickerPhaseScreen* sticker = nullptr;
    UI::LocationPhaseScreen* location = nullptr;
};

TEST_F(PhaseHudScreenTest, EveryHudIsHiddenWithItsPanelAtZeroAfterAnImmediateHide) {
    for (UI::PhaseHudScreen* screen : std::vector<UI::PhaseHudScreen*>{crash, choice, sticker, location}) {
        screen->Hide(true);
        // No frame has run since the immediate hide, so all three values must be set inside the
        // call.
        EXPECT_FALSE(Active(*screen));
        EXPECT_EQ(Alpha(*screen), 0);
        EXPECT_EQ(Panel(*screen), 0);
    }
}

// The fade and the pop end where they should whatever the frame time.
class PhaseHudTimingTest : public PhaseHudScreenTest, public ::testing::WithParamInterface<double> {};

TEST_P(PhaseHudTimingTest, TheScreenFadesInOverAThirdOfASecondThenThePanelGrowsPastOneAndSettles) {
    // Set before Show, so that the whole animation runs at the frame time under test.
    world.SetFrameTime(GetParam());
    crash->Hide(true);
    crash->Show(false);
    EXPECT_TRUE(Active(*crash));
    EXPECT_EQ(Panel(*crash), 0);
    // The last whole frame before 0.3 s.
    world.Step(static_cast<int>(std::ceil(0.3 / GetParam() - 1e-6)) - 1);
    // The count above is ceil(0.3 / frame time) - 1: 17 frames at 1/60 s, 7 at 1/24 s and 2 at 0.1
    // s. Taking off 1e-6 first keeps a quotient that lands slightly above a whole number from
    // being rounded up to one frame too many.
    EXPECT_LT(Alpha(*crash), 1);
    EXPECT_EQ(Panel(*crash), 0) << "the panel waits for the fade";
    float peak = PeakOver(0.45, [&] { return Panel(*crash); });
    EXPECT_EQ(Alpha(*crash), 1);
    EXPECT_NEAR(Panel(*crash), 1, 1e-5f);
    // Only a range is checked, because coarse frames can step over the top of the pop at 1.1.
    EXPECT_GT(peak, 1.0f);
    EXPECT_LE(peak, 1.1f + 1e-5f);

    crash->Hide(false);
    // Just past the 0.3 s fade, by which time the screen must be switched off and its panel back
    // at zero.
    world.StepSeconds(0.31);
    EXPECT_FALSE(Active(*crash));
    EXPECT_EQ(Alpha(*crash), 0);
    EXPECT_NEAR(Panel(*crash), 0, 1e-5f);
}

// The 0.3 s fade lasts 18 frames, 7.2 frames and 3 frames at these rates, so one of them ends it
// in the middle of a frame.
INSTANTIATE_TEST_SUITE_P(FrameTimes, PhaseHudTimingTest, ::testing::Values(1.0 / 60, 1.0 / 24, 0.1));

TEST_F(PhaseHudScreenTest, UnderHideUiTheScreenStillFadesInButItsPanelStaysAtZero) {
    GameStash::disableUI = true;
    crash->Show(false);
    world.StepSeconds(1);
    EXPECT_EQ(Alpha(*crash), 1);
    EXPECT_EQ(Panel(*crash), 0);
    // The immediate show takes a different way to the end state and has to respect the flag as
    // well.
    crash->Show(true);
    EXPECT_EQ(Panel(*crash), 0);
}

TEST_F(PhaseHudScreenTest, AShowDuringAHideFadeCancelsTheDeactivationAndPopsThePanelAgainFromZero) {
    crash->Show(true);
    ASSERT_EQ(Panel(*crash), 1);
    crash->Hide(false);
    // Half of the hide's fade has run, so its deactivation is still to come.
    world.StepSeconds(0.15);
    crash->Show(false);
    EXPECT_EQ(Panel(*crash), 0);
    // This is 0.44 s after the hide began, beyond the 0.3 s at which it would have switched the
    // screen off.
    world.StepSeconds(0.29);
    EXPECT_TRUE(Active(*crash)) << "the hide's end never came";
    EXPECT_EQ(Alpha(*crash), 1);
    world.StepSeconds(0.4);
    EXPECT_NEAR(Panel(*crash), 1, 1e-5f);
}

TEST_F(PhaseHudScreenTest, AButtonStaysOutOfSightAfterEitherShowUntilThePhasePopsItIn) {
    for (bool immediately : {true, false}) {
        choice->Show(true);
        // The button is first brought to full size, so the zero below shows that Show put it away
        // and not that it had never appeared.
        choice->ShowButton();
        world.StepSeconds(0.5);
        ASSERT_NEAR(Scale(*choice->acceptButton), 1, 1e-5f);
        choice->Show(immediately);
        EXPECT_EQ(Scale(*choice->acceptButton), 0) << immediately;
    }
}

TEST_F(PhaseHudScreenTest, ChoiceAndStickerButtonsPopAgainOnEachShowButton) {
    for (auto [screen, button] : std::vector<std::pair<UI::PhaseHudScreen*, engine::Button*>>{
             {choice, choice->acceptButton.get()}, {sticker, sticker->nextButton.get()}}) {
        SCOPED_TRACE(screen->gameObject().name());
        screen->Show(true);
        // ShowButton is called on the concrete screens and not through the base pointer, so the
        // lambda picks the screen by comparing addresses.
        auto pop = [&] {
            if (screen == choice) choice->ShowButton();
            else sticker->ShowButton();
        };
        pop();
        EXPECT_TRUE(button->interactable());
        world.StepSeconds(0.2);
        // The pop is near its top of 1.1 after 0.2 s and has settled at 1 by 0.35 s; the 0.02
        // leaves room for where the frames fall.
        EXPECT_NEAR(Scale(*button), 1.1f, 0.02f);
        world.StepSeconds(0.15);
        EXPECT_NEAR(Scale(*button), 1, 1e-5f);
        pop();
        EXPECT_NEAR(PeakOver(0.35, [&] { return Scale(*button); }), 1.1f, 0.02f) << "it grows again";
        EXPECT_NEAR(Scale(*button), 1, 1e-5f);
    }
}

TEST_F(PhaseHudScreenTest, HideButtonMakesTheButtonDeadAtOnceAndShrinksItAfterAShortGrowth) {
    choice->Show(true);
    choice->ShowButton();
    world.StepSeconds(0.4);
    choice->HideButton();
    // Checked before any frame runs: the button stops taking clicks at once, although it stays
    // visible for about another 0.3 s.
    EXPECT_FALSE(choice->acceptButton->interactable());
    world.StepSeconds(0.1);
    // The way out begins with growth, from 1 to about 1.1 at 0.1 s, and reaches 0 by 0.31 s.
    EXPECT_NEAR(Scale(*choice->acceptButton), 1.1f, 0.02f);
    world.StepSeconds(0.21);
    EXPECT_NEAR(Scale(*choice->acceptButton), 0, 1e-5f);
}

TEST_F(PhaseHudScreenTest, TheLocationButtonPopsInOnceAndOutOnceWhateverTheCalls) {
    location->Show(true);
    location->ShowButton();
    world.StepSeconds(0.4);
    location->ShowButton();
    // A repeated pop would peak near 1.1, as it does on the choice and sticker screens.
    EXPECT_NEAR(PeakOver(0.35, [&] { return Scale(*location->nextButton); }), 1, 1e-5f) << "no second pop";
    location->HideButton();
    world.StepSeconds(0.4);
    location->HideButton();
    // A repeated hide would start with growth and lift the peak above 0.
    EXPECT_NEAR(PeakOver(0.35, [&] { return Scale(*location->nextButton); }), 0, 1e-5f);
}

TEST_F(PhaseHudScreenTest, ALocationShownAgainBeforeItsHideEndedKeepsItsFlagSoShowButtonWaitsForAHide) {
    location->Show(true);
    location->ShowButton();
    world.StepSeconds(0.4);
    location->Hide(false);
    world.StepSeconds(0.1);
    // The hide is overtaken after 0.1 s of its fade. Show sets the button's scale to zero but
    // leaves the flag as it was, so scale and flag now disagree.
    location->Show(false);
    EXPECT_EQ(Scale(*location->nextButton), 0);
    location->ShowButton();
    world.StepSeconds(0.5);
    EXPECT_EQ(Scale(*location->nextButton), 0) << "the flag still says shown";
    // HideButton clears the flag, so the ShowButton right after it counts as a first one, even
    // though the hide has had no frame to run in.
    location->HideButton();
    location->ShowButton();
    world.StepSeconds(0.5);
    EXPECT_NEAR(Scale(*location->nextButton), 1, 1e-5f);

    for (bool immediately : {true, false}) {
        location->Hide(immediately);
        // 0.4 s lets the 0.3 s fade of the gradual hide finish; the immediate one is already done.
        world.StepSeconds(0.4);
        location->Show(true);
        location->ShowButton();
        world.StepSeconds(0.4);
        EXPECT_NEAR(Scale(*location->nextButton), 1, 1e-5f) << "a finished hide clears the flag";
    }
}

TEST_F(PhaseHudScreenTest, AClickPlaysItsSoundAndHapticBeforeTheEventWhoseHandlerMayHideTheScreen) {
    // One screen with its button, the event a click raises, and whether the click gives a haptic;
    // the location screen gives none.
    struct Case {
        UI::PhaseHudScreen* screen;
        engine::Button* button;
        engine::Event<>* event;
        bool haptic;
    };
    const std::vector<Case> cases = {
        {choice, choice->acceptButton.get(), &choice->OnAcceptButtonClick, true},
        {sticker, sticker->nextButton.get(), &sticker->OnNextButtonClick, true},
        {location, location->nextButton.get(), &location->OnNextButtonClick, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen->gameObject().name());
        // The screens share one sound and one haptics recorder, so both are emptied; otherwise the
        // counts taken in the handler would include the previous screen's click.
        StopPool();
        haptics.Clear();
        c.screen->Show(true);
        int raised = 0;
        bool soundBefore = false;
        size_t hapticsBefore = 0;
        // Declared ahead of Add because the handler captures it by reference to unsubscribe
        // itself; it has its value before the first click.
        engine::EventToken token;
        token = c.event->Add([&] {
            ++raised;
            // Sound and haptics are sampled inside the handler, as reading them after the click
            // could not tell which came first.
            soundBefore = VoicesOf(nextPhase) == 1;
            hapticsBefore = haptics.played().size();
            // As a phase does: drop the subscription and move on, hiding the screen.
            c.event->Remove(token);
            c.screen->Hide(true);
        });
        c.button->onClick.Invoke();
        // The first click removed the handler, so this second one must not raise the count.
        c.button->onClick.Invoke();
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(soundBefore);
        EXPECT_EQ(hapticsBefore, c.haptic ? 1u : 0u);
        EXPECT_FALSE(Active(*c.screen));
    }
}

} // namespace

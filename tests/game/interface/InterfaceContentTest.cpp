/*
 * Builds the HUD, the input hub and the tutorial overlays with their content builders on a single
 * canvas and checks that they fit together. The constructor assembles the canvas, and the tests
 * then show tutorials through the host or switch phases through UIScreens, step the world and read
 * positions, active flags and touches. Sibling order on the canvas decides which element gets a
 * touch, so the order matters as much as the parts. Positions are compared in screen pixels, which
 * makes the chosen screen size part of the expected numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/interface/HudContent.h"
#include "content/interface/InputHandlerContent.h"
#include "content/interface/ScreenCompositions.h"
#include "content/interface/TutorialContent.h"
#include "content/interface/TutorialGestures.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/interface/CapsuleTutorialScreen.h"
#include "game/interface/ChoiceTutorialScreen.h"
#include "game/interface/CrashTutorialScreen.h"
#include "game/interface/FoilTutorialScreen.h"
#include "game/interface/LinkTutorialScreen.h"
#include "game/interface/LocationTutorialScreen.h"
#include "game/interface/StickerTutorialScreen.h"
#include "game/interface/TapTutorialScreen.h"
#include "game/interface/UIScreens.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Vector2;

// The main canvas as the scene builds it: the hub at the bottom, a button, the tutorials on top.
class InterfaceContentTest : public gametest::GameTest {
protected:
    InterfaceContentTest() {
        // Comes before any content is built, since the tests expect the builders' pictures to
        // load.
        engine::RegisterEngineAssetLoaders();
        // Exactly half the 1080 x 1920 reference in both directions, so one canvas unit is half a
        // pixel whatever the match value is. The pixel positions in the tests depend on this.
        engine::Screen::SetSize(540, 960);
        engine::ConstructionScope scope;
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
        scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetMatchWidthOrHeight(0.5f);
        canvas.AddComponent<engine::GraphicRaycaster>();
        screens = &canvas.AddComponent<UI::UIScreens>();
        engine::GameObject& button = engine::GameObject::Create("Button");
        button.transform().SetParent(&canvas.transform(), false);
        button.AddComponent<engine::RectTransform>().SetSizeDelta({200, 100});
        button.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -800});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>();
        hud = HudContent::Build(canvas.transform());
        // The HUD has to exist first: its parts are gathered into elements, and the compositions
        // made from these refer to them.
        ScreenCompositions::Elements elements;
        hud.AddTo(elements);
        ScreenCompositions::Build(*screens, elements);
        // Built after the button and the HUD and yet expected at the bottom of the canvas, so its
        // place does not follow from the order of these calls. The tutorials come last and have to
        // end up on top.
        hub = &InputHandlerContent::Build(canvas.transform());
        host = &TutorialContent::Build(canvas.transform());
    }

    // The event and data are static, so both are put back here. A test that never calls CountDowns
    // reaches this with a default token.
    ~InterfaceContentTest() override {
        InputHandler::OnTouchDown.Remove(downs);
        InputHandler::data = nullptr;
    }

    // Screen pixels of the finger's tip, where a touch of the gesture lands.
    static Vector2 FingerTip(const TutorialOverlay& overlay) {
        engine::Transform* finger = overlay.hand->transform().FindDeepChild("Finger");
        return {finger->position().x, finger->position().y};
    }

    // Call it at most once per test: a second call would overwrite the token and leave the first
    // handler subscribed after the fixture is gone.
    void CountDowns() {
        downs = InputHandler::OnTouchDown.Add([this](engine::PointerEventData&) { ++downCount; });
    }

    UI::UIScreens* screens = nullptr;
    HudContent::Built hud;
    InputHandler* hub = nullptr;
    UI::TutorialsScreen* host = nullptr;
    engine::EventToken downs;
    int downCount = 0;
};

TEST_F(InterfaceContentTest, TheHostHoldsEveryOverlayWithItsPicturesInPlace) {
    world.Step();
    EXPECT_EQ(world.CountLog(engine::LogLevel::Error, ""), 0) << "the pictures load and the set-up finds every element";
    // Asks for each overlay by its own type; a type the host lacks shows up as null and stops the
    // test at the first assertion in the loop, before it is dereferenced.
    std::vector<TutorialOverlay*> overlays = {
        host->GetTutorialScreen<ChoiceTutorialScreen>(), host->GetTutorialScreen<FoilTutorialScreen>(),
        host->GetTutorialScreen<CrashTutorialScreen>(),  host->GetTutorialScreen<TapTutorialScreen>(),
        host->GetTutorialScreen<CapsuleTutorialScreen>(), host->GetTutorialScreen<LinkTutorialScreen>(),
        host->GetTutorialScreen<StickerTutorialScreen>(), host->GetTutorialScreen<LocationTutorialScreen>()};
    for (TutorialOverlay* overlay : overlays) {
        ASSERT_NE(overlay, nullptr);
        SCOPED_TRACE(overlay->gameObject().name());
        EXPECT_NE(overlay->CanvasGroup(), nullptr);
        EXPECT_TRUE(overlay->infoPanel);
        ASSERT_TRUE(overlay->hand);
        auto* finger = overlay->hand->transform().FindDeepChild("Finger")->gameObject().GetComponent<engine::Image>();
        ASSERT_NE(finger, nullptr);
        EXPECT_NE(finger->sprite(), nullptr) << "the hand picture loaded";
        EXPECT_FALSE(overlay->gameObject().activeSelf()) << "hidden at set-up";
    }
    // Last among the siblings means above everything else on the canvas, and index 0 below means
    // the hub gets only what no element above it takes.
    EXPECT_EQ(host->transform().GetSiblingIndex(), static_cast<int>(host->transform().parent()->children().size()) - 1);
    EXPECT_EQ(hub->transform().GetSiblingIndex(), 0);
}

TEST_F(InterfaceContentTest, ATouchOnAShownOverlayReachesTheHubAndOneOnAButtonDoesNot) {
    CountDowns();
    host->ShowTutorial<CrashTutorialScreen>(true);
    world.Step();
    // The fingertip is read once, when the list is made. The hand moves on with each step, but the
    // touch goes to where the tip was before the first of them.
    for (Vector2 at : {Vector2(270, 800), Vector2(270, 480), FingerTip(*host->GetTutorialScreen<CrashTutorialScreen>())}) {
        world.scene().System<engine::InputSystem>().PointerDown(0, at);
        // Pressed and released before the same step; the down is still raised, so each point
        // counts once.
        world.scene().System<engine::InputSystem>().PointerUp(0, at);
        world.Step();
    }
    EXPECT_EQ(downCount, 3) << "the hint panel, the egg and the hand itself let the touch through";
    // The button's centre: 800 units below the middle is 400 pixels, and 480 - 400 = 80. An
    // unchanged count of 3 shows that the button kept this touch from the hub.
    Vector2 onButton(270, 80);
    world.scene().System<engine::InputSystem>().PointerDown(0, onButton);
    world.scene().System<engine::InputSystem>().PointerUp(0, onButton);
    world.Step();
    EXPECT_EQ(downCount, 3);
}

TEST_F(InterfaceContentTest, TheHandLoopsItsGestureWhileTheOverlayIsShown) {
    host->ShowTutorial<CrashTutorialScreen>(true);
    auto* crash = host->GetTutorialScreen<CrashTutorialScreen>();
    // Taken from the gesture itself, so the frame times below follow if its length is changed.
    const float loop = TutorialGestures::SwipeAcrossEgg().seconds;
    // Forty frames make one loop. The first reading is at 9/40 of it, the second at 21/40, and 40
    // frames more lead back to the second one's phase, so the tip has to be within a pixel of it.
    world.SetFrameTime(loop / 40);
    world.Step(9);
    Vector2 early = FingerTip(*crash);
    world.Step(12);
    Vector2 later = FingerTip(*crash);
    EXPECT_GT(later.x - early.x, 50) << "swiping to the right, in screen pixels";
    world.Step(40);
    EXPECT_LT(Vector2::Distance(FingerTip(*crash), later), 1) << "one loop on, the same place";
}

TEST_F(InterfaceContentTest, TheChoiceHandIsKeptOnByItsAnimationAndOffOnceHidden) {
    auto* choice = host->GetTutorialScreen<ChoiceTutorialScreen>();
    host->ShowTutorial<ChoiceTutorialScreen>(false);
    world.Step();
    EXPECT_TRUE(choice->hand->activeSelf()) << "while it fades in";
    // The hide comes one frame into the fade-in, so it also covers a show that never finished.
    host->HideTutorial<ChoiceTutorialScreen>(false);
    world.StepSeconds(0.5);
    EXPECT_FALSE(choice->hand->activeSelf());
    EXPECT_FALSE(choice->gameObject().activeSelf());
    // The hide switched the hand off, so a second show has to bring it back; a hand activated only
    // once would fail here.
    host->ShowTutorial<ChoiceTutorialScreen>(false);
    world.Step(2);
    EXPECT_TRUE(choice->hand->activeSelf()) << "on again with the next show";
}

TEST_F(InterfaceContentTest, TheRoomHandGoesToTheScreenPointItIsGivenAtTheSizeOfTheOthers) {
    auto* location = host->GetTutorialScreen<LocationTutorialScreen>();
    // Given in screen pixels and before the overlay is shown; the hand has to be there once it is
    // up.
    location->InitializeHandPosition({400, 300});
    host->ShowTutorial<LocationTutorialScreen>(true);
    // Shown as well so that its hand can serve as the measure for the size comparison at the end.
    host->ShowTutorial<CrashTutorialScreen>(true);
    world.Step(2);
    engine::Vector3 hand = location->hand->transform().position();
    EXPECT_NEAR(hand.x, 400, 0.5f);
    EXPECT_NEAR(hand.y, 300, 0.5f);
    auto fingerScale = [](const TutorialOverlay& overlay) {
        // The lossy scale takes in every parent, so the comparison is of the size on screen,
        // wherever in the hierarchy each overlay sets its scale.
        return overlay.hand->transform().FindDeepChild("Finger")->lossyScale().x;
    };
    EXPECT_NEAR(fingerScale(*location), fingerScale(*host->GetTutorialScreen<CrashTutorialScreen>()), 1e-4f);
}

TEST_F(InterfaceContentTest, EachPhaseValueShowsItsHudWithTheWidgetAndTheValueAfterTheStickersKeepsTheWidget) {
    ASSERT_TRUE(hud.stickerTray);
    ASSERT_EQ(screens->compositions.size(), 14u);
    for (size_t i = 0; i < screens->compositions.size(); ++i) {
        const auto& composition = screens->compositions[i];
        SCOPED_TRACE(i);
        // Each composition sits at the index of its own enum value, so a value inserted or moved
        // without its composition fails here.
        EXPECT_EQ(static_cast<size_t>(composition.type), i);
        std::vector<engine::Component*> expected;
        // This case has to come first: the sticker phase is also in phaseScreens, and the general
        // branch would match it and leave out the tray. Values that fit no branch are expected to
        // list nothing.
        if (composition.type == TypeScreen::STICKER_PHASE_SCREEN)
            expected = {hud.phaseScreens.at(composition.type), hud.stickerTray, hud.progressWidget};
        else if (auto found = hud.phaseScreens.find(composition.type); found != hud.phaseScreens.end())
            expected = {found->second, hud.progressWidget};
        else if (composition.type == TypeScreen::AFTER_STICKER_SCREEN)
            expected = {hud.progressWidget};
        std::vector<engine::Component*> listed;
        // Unwraps the references to plain pointers, so the comparison is by identity and in order,
        // not just by number of elements.
        for (const auto& element : composition.elements) listed.push_back(element.element.get());
        EXPECT_EQ(listed, expected);
    }
    // The loop goes from compositions to HUDs and would not notice one that no composition uses;
    // the count does.
    EXPECT_EQ(hud.phaseScreens.size(), 7u);
}

TEST_F(InterfaceContentTest, TheCrashValueBringsUpItsHudAndTheLevelCardAndNoneTakesThemAway) {
    world.Step();
    UI::PhaseHudScreen* crash = hud.phaseScreens.at(TypeScreen::CRASH_PHASE_SCREEN);
    screens->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, false);
    // Long enough for the animated switch and for the hint's pop to settle at full scale.
    world.StepSeconds(0.7);
    EXPECT_TRUE(crash->gameObject().activeSelf());
    EXPECT_NEAR(crash->infoPanel->transform().localScale().x, 1, 1e-4f) << "the hint has popped in";
    EXPECT_TRUE(hud.progressWidget->gameObject().activeSelf());
    // The level card stays across phases, so it is checked on its own: going to NONE has to take
    // down the card as well as the phase's HUD.
    screens->GoToScreen(TypeScreen::NONE, false);
    world.StepSeconds(0.5);
    EXPECT_FALSE(crash->gameObject().activeSelf());
    EXPECT_FALSE(hud.progressWidget->gameObject().activeSelf());
    // Goes line by line instead of counting, so that a failure prints the text of the error.
    for (const auto& line : world.log()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

} // namespace

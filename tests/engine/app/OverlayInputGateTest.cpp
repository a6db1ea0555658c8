/*
 * Tests the gate that decides for each SDL event whether the overlay takes it or the game gets it.
 * Small helpers build the events, and a scenario is a list of steps that either route an event and
 * state the expected answer, or change the overlay's state. All steps of a scenario go through one
 * gate in order, because the answer depends on earlier presses, on the last pointer position and
 * on typing. A last test fills the gate's table of presses.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/app/OverlayInputGate.h"

using engine::OverlayInputGate;

namespace {

// The console's place on a 540x960 window: the bottom half.
constexpr OverlayInputGate::Area kBottomHalf{0, 480, 540, 480};
// Finger positions are multiplied by this size: 0.75 of 960 is 720, inside the bottom half, and
// 0.25 is 240, above it.
constexpr float kWidth = 540, kHeight = 960;

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 mouse = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = mouse;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}
SDL_Event Down(int x, int y, Uint32 mouse = 0) { return MouseButton(SDL_MOUSEBUTTONDOWN, x, y, mouse); }
SDL_Event Up(int x, int y, Uint32 mouse = 0) { return MouseButton(SDL_MOUSEBUTTONUP, x, y, mouse); }
SDL_Event Move(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    // The mouse id stays 0, the one Down and Up use by default, so a move belongs to the press
    // made with them.
    event.motion.x = x;
    event.motion.y = y;
    return event;
}
SDL_Event Wheel() {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // No position is set, so the gate has to go by where the pointer last was.
    event.wheel.y = 1;
    return event;
}
// Fingers are placed in fractions of the window.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    // All fingers share one touch device, so the finger id alone tells them apart.
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}
SDL_Event Key(Uint32 type = SDL_KEYDOWN) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = SDL_SCANCODE_A;
    return event;
}
SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// Either an event and whether the overlay takes it, or a change of the overlay's state.
struct Step {
    // Route is the default kind; `event` and `taken` matter for it alone.
    enum Kind { Route, HideOverlay, ShowOverlay, StartTyping } kind = Route;
    SDL_Event event{};
    bool taken = false;
};
Step Expect(SDL_Event event, bool taken) { return {Step::Route, event, taken}; }
constexpr Step kHide{Step::HideOverlay};
constexpr Step kShow{Step::ShowOverlay};
constexpr Step kType{Step::StartTyping};

struct Scenario {
    std::string name;
    std::vector<Step> steps;
};

// Lets GoogleTest print a scenario by its name instead of its bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class OverlayInputGateScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(OverlayInputGateScenario, TakesWhatIsAimedAtTheOverlay) {
    OverlayInputGate gate;
    // Starts with the overlay shown. The area covers x from 0 to 539 and y from 480 to 959, so (0,
    // 479) and (540, 959) are just outside.
    gate.SetArea(kBottomHalf, kWidth, kHeight);
    const auto& steps = GetParam().steps;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        switch (step.kind) {
        case Step::HideOverlay: gate.ClearArea(); break;
        // Showing sets the area alone and not typing, so the keys scenario also proves that typing
        // outlasts a hide and takes keys again afterwards.
        case Step::ShowOverlay: gate.SetArea(kBottomHalf, kWidth, kHeight); break;
        case Step::StartTyping: gate.SetTyping(true); break;
        case Step::Route: EXPECT_EQ(gate.Route(step.event), step.taken) << "step " << i; break;
        }
    }
}

// Whoever gets a press also gets its moves and its release, wherever they happen: a press at y 700
// dragged to y 100 stays the overlay's, and one begun at y 100 stays the game's over the overlay.
// This holds for each finger and each mouse id, and a press taken before hiding is still finished.
// With no press held, moves and the wheel follow the pointer until it leaves the window. If a
// release was lost, the next press of the same button decides anew. Window events are never taken.
INSTANTIATE_TEST_SUITE_P(
    Gestures, OverlayInputGateScenario,
    ::testing::Values(
        Scenario{"PressInsideKeepsItsDragAndReleaseOutside",
                 {Expect(Down(100, 700), true), Expect(Move(100, 100), true), Expect(Up(100, 100), true),
                  Expect(Down(100, 100), false)}},
        Scenario{"PressOutsideStaysTheGamesOverTheOverlay",
                 {Expect(Down(100, 100), false), Expect(Move(100, 700), false), Expect(Up(100, 700), false),
                  Expect(Move(100, 700), true)}},
        Scenario{"EdgesOfTheArea",
                 {Expect(Down(0, 479), false), Expect(Up(0, 479), false), Expect(Down(0, 480), true),
                  Expect(Up(0, 480), true), Expect(Down(539, 959), true), Expect(Up(539, 959), true),
                  Expect(Down(540, 959), false), Expect(Up(540, 959), false)}},
        Scenario{"HoverAndWheelFollowThePointer",
                 {Expect(Move(200, 600), true), Expect(Wheel(), true), Expect(Move(200, 300), false),
                  Expect(Wheel(), false), Expect(Move(200, 600), true), Expect(Window(SDL_WINDOWEVENT_LEAVE), false),
                  Expect(Wheel(), false)}},
        Scenario{"FingersAreWindowFractions",
                 {Expect(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.75f), true),
                  Expect(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.25f), false),
                  Expect(Finger(SDL_FINGERMOTION, 1, 0.5f, 0.1f), true),
                  Expect(Finger(SDL_FINGERMOTION, 2, 0.5f, 0.9f), false),
                  Expect(Finger(SDL_FINGERUP, 2, 0.5f, 0.9f), false),
                  Expect(Finger(SDL_FINGERUP, 1, 0.5f, 0.1f), true)}},
        Scenario{"MiceAreTrackedApart",
                 {Expect(Down(100, 700, 0), true), Expect(Down(100, 100, SDL_TOUCH_MOUSEID), false),
                  Expect(Up(100, 100, SDL_TOUCH_MOUSEID), false), Expect(Up(100, 100, 0), true)}},
        Scenario{"HidingTakesNoNewPressButFinishesItsOwn",
                 {Expect(Down(100, 700), true), Expect(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.75f), true), kHide,
                  Expect(Move(100, 650), true), Expect(Up(100, 650), true),
                  Expect(Finger(SDL_FINGERUP, 1, 0.5f, 0.75f), true), Expect(Down(100, 700), false),
                  Expect(Up(100, 700), false), Expect(Move(100, 700), false), Expect(Wheel(), false)}},
        Scenario{"KeysOnlyWhileTyping",
                 {Expect(Key(), false), Expect(Key(SDL_KEYUP), false), kType, Expect(Key(), true),
                  Expect(Key(SDL_KEYUP), true), kHide, Expect(Key(), false), kShow, Expect(Key(), true)}},
        Scenario{"WindowEventsGoToBoth",
                 {Expect(Window(SDL_WINDOWEVENT_FOCUS_GAINED), false), Expect(Window(SDL_WINDOWEVENT_SIZE_CHANGED), false)}},
        Scenario{"ALostReleaseIsDecidedByTheNextPress",
                 {Expect(Down(100, 700), true), Expect(Down(100, 100), false), Expect(Move(100, 700), false),
                  Expect(Up(100, 700), false)}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

TEST(OverlayInputGate, PressesBeyondItsTableStayTheGames) {
    OverlayInputGate gate;
    gate.SetArea(kBottomHalf, kWidth, kHeight);
    // Sixteen held fingers fill the table. Finger 99 is then refused although it lands inside the
    // area, and its release goes to the game as well, so the game sees a complete touch.
    for (SDL_FingerID finger = 0; finger < 16; ++finger)
        EXPECT_TRUE(gate.Route(Finger(SDL_FINGERDOWN, finger, 0.5f, 0.75f)));
    EXPECT_FALSE(gate.Route(Finger(SDL_FINGERDOWN, 99, 0.5f, 0.75f)));
    EXPECT_FALSE(gate.Route(Finger(SDL_FINGERUP, 99, 0.5f, 0.75f)));
    // A freed entry is used again.
    EXPECT_TRUE(gate.Route(Finger(SDL_FINGERUP, 3, 0.5f, 0.75f)));
    EXPECT_TRUE(gate.Route(Finger(SDL_FINGERDOWN, 99, 0.5f, 0.75f)));
    // This release is at 0.1 of the height, outside the area, and is taken because finger 99's
    // second press was.
    EXPECT_TRUE(gate.Route(Finger(SDL_FINGERUP, 99, 0.5f, 0.1f)));
}

} // namespace

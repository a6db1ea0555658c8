/*
 * Feeds hand-built SDL events to the input system and compares the raw events it queues, written
 * as text. Small builder functions fill in just the SDL fields a case needs, and the fixture sends
 * the batch, copies the queue and then steps the world. The screen is fixed at 540 by 960, and the
 * expected positions depend on that size because y is flipped and finger positions are scaled.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/support/World.h"

using namespace engine;
using engine::testing::Describe;

namespace {

// A device id of 0 stands for an ordinary mouse; the cases about synthesized events pass
// SDL_TOUCH_MOUSEID instead.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Finger positions are fractions of the window from 0 to 1, with y growing downwards, unlike the
// mouse builders, which take pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

class SdlInputTranslatorTest : public ::testing::Test {
protected:
    SdlInputTranslatorTest() { Screen::SetSize(540, 960); }

    // The queue is turned into text before the world steps, so the result holds what translation
    // produced, not what is left after a frame has run.
    std::vector<std::string> Translate(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) input.HandleSdlEvent(event);
        std::vector<std::string> raw;
        for (const RawInputEvent& event : input.pendingEvents()) raw.push_back(Describe(event));
        world.Step();
        return raw;
    }

    // Must be declared before the reference below, which is initialized from this world's scene.
    engine::testing::World world;
    InputSystem& input = world.scene().System<InputSystem>();
};

TEST_F(SdlInputTranslatorTest, TheLeftMouseButtonIsPointerMinusOneFlippedToTheBottomLeft) {
    auto raw = Translate({
        MouseMotion(100, 200),
        MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200),
        MouseMotion(130, 260),
        MouseButton(SDL_MOUSEBUTTONUP, 130, 260),
        MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
        MouseButton(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_MIDDLE),
    });
    // The y values are 960 - 200 = 760 and 960 - 260 = 700. The right press and the middle release
    // add nothing, so six events give four.
    std::vector<std::string> expected = {"PointerMove -1 100,760", "PointerDown -1 100,760", "PointerMove -1 130,700",
                                         "PointerUp -1 130,700"};
    EXPECT_EQ(raw, expected);
}

TEST_F(SdlInputTranslatorTest, MouseEventsMadeUpFromTouchesAndTouchesMadeUpFromTheMouseAreIgnored) {
    // SDL can report one gesture as both mouse and touch events. Taking the synthesized copy as
    // well would make a single press arrive as two pointers.
    auto raw = Translate({
        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        MouseMotion(20, 20, SDL_TOUCH_MOUSEID),
        MouseButton(SDL_MOUSEBUTTONUP, 20, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
        Finger(SDL_FINGERUP, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
    });
    EXPECT_TRUE(raw.empty());
}

TEST_F(SdlInputTranslatorTest, FingersGetSmallIdsFromTheirNormalizedPositions) {
    auto raw = Translate({
        Finger(SDL_FINGERDOWN, 9000000001, 0.25f, 0.75f),
        Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f),
        Finger(SDL_FINGERMOTION, 9000000001, 0.5f, 0.25f),
        Finger(SDL_FINGERUP, 9000000001, 0.5f, 0.25f),
        Finger(SDL_FINGERMOTION, 555, 0.1f, 0.1f),  // never went down
        Finger(SDL_FINGERDOWN, 43, 0, 1),            // takes the freed id 0
        Finger(SDL_FINGERUP, 42, 1, 0),
        Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f, 8),   // the same finger id on another device
    });
    // Positions scale by the screen and flip y: (0.25, 0.75) gives 0.25 * 540 = 135 and (1 - 0.75)
    // * 960 = 240. The lowest free id is handed out, so finger 42 holds 1 until it lifts, and the
    // last press gets 1 again because 0 is still held by finger 43.
    std::vector<std::string> expected = {
        "PointerDown 0 135,240", "PointerDown 1 270,480", "PointerMove 0 270,720", "PointerUp 0 270,720",
        "PointerDown 0 0,0",     "PointerUp 1 540,960",   "PointerDown 1 270,480",
    };
    EXPECT_EQ(raw, expected);
}

TEST_F(SdlInputTranslatorTest, FingersBeyondTheLimitAreIgnoredWithAWarning) {
    std::vector<SDL_Event> downs;
    // The loop runs one past the limit on purpose, so the last finger finds no free id.
    for (int i = 0; i <= PointerEventData::kMaxFingers; ++i) downs.push_back(Finger(SDL_FINGERDOWN, 100 + i, 0.5f, 0.5f));
    // The refused finger also lifts, which must not produce a PointerUp for a pointer that never
    // went down.
    downs.push_back(Finger(SDL_FINGERUP, 100 + PointerEventData::kMaxFingers, 0.5f, 0.5f));
    auto raw = Translate(downs);
    EXPECT_EQ(raw.size(), static_cast<size_t>(PointerEventData::kMaxFingers));
    EXPECT_EQ(raw.back(), "PointerDown 9 270,480");
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "More than 10 fingers at once"));
}

TEST_F(SdlInputTranslatorTest, KeysMapToKeyCodesWithoutRepeats) {
    auto raw = Translate({
        Key(SDL_KEYDOWN, SDLK_a),
        Key(SDL_KEYDOWN, SDLK_a, 1),
        Key(SDL_KEYUP, SDLK_a),
        Key(SDL_KEYDOWN, SDLK_z),
        Key(SDL_KEYDOWN, SDLK_0),
        Key(SDL_KEYDOWN, SDLK_9),
        Key(SDL_KEYDOWN, SDLK_F1),
        Key(SDL_KEYDOWN, SDLK_F12),
        Key(SDL_KEYDOWN, SDLK_BACKQUOTE),
        Key(SDL_KEYDOWN, SDLK_RETURN),
        Key(SDL_KEYDOWN, SDLK_ESCAPE),
        Key(SDL_KEYDOWN, SDLK_LEFT),
        Key(SDL_KEYDOWN, SDLK_CAPSLOCK),
    });
    // Thirteen events give eleven lines: the auto-repeated press of a is dropped, and so is Caps
    // Lock, which yields no event here.
    std::vector<std::string> expected = {"KeyDown a",  "KeyUp a",  "KeyDown z",         "KeyDown 0",
                                         "KeyDown 9",  "KeyDown f1", "KeyDown f12",     "KeyDown backquote",
                                         "KeyDown return", "KeyDown escape", "KeyDown left"};
    EXPECT_EQ(raw, expected);
}

TEST_F(SdlInputTranslatorTest, TheMouseLeavingTheWindowIsAPointerLeave) {
    auto raw = Translate({WindowEvent(SDL_WINDOWEVENT_LEAVE), WindowEvent(SDL_WINDOWEVENT_ENTER)});
    // A leave carries no position, so its text ends at the id; entering the window queues nothing.
    EXPECT_EQ(raw, (std::vector<std::string>{"PointerLeave -1"}));
}

} // namespace

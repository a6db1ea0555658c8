/*
 * Queues raw pointer and key events on an InputSystem, steps a world one frame at a time and
 * checks what polling through the static Input functions then reports. Small helpers turn those
 * answers into short strings, so a test can collect one string a frame and compare the whole
 * sequence at once. Input answers for the latest frame, so the helpers have to be called after one
 * world.Step() and before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

class InputPollingTest : public ::testing::Test {
protected:
    // Must stay declared above input, whose initializer already uses the world's scene.
    engine::testing::World world;
    InputSystem& input = world.scene().System<InputSystem>();
};

// "D" pressed this frame, "H" held, "U" released this frame.
std::string Primary() {
    // The letters go in a fixed order, so a press frame reads "DH", a later held frame "H", the
    // release frame "U" and an idle one "-".
    std::string state;
    if (Input::GetMouseButtonDown(0)) state += "D";
    if (Input::GetMouseButton(0)) state += "H";
    if (Input::GetMouseButtonUp(0)) state += "U";
    return state.empty() ? "-" : state;
}

std::string Key(KeyCode key) {
    std::string state;
    if (Input::GetKeyDown(key)) state += "D";
    if (Input::GetKey(key)) state += "H";
    if (Input::GetKeyUp(key)) state += "U";
    return state.empty() ? "-" : state;
}

std::string Phases() {
    // Indexed by the numeric value of touch.phase, so the order here has to match TouchPhase,
    // counted from 0.
    static const char* const kPhases[] = {"Began", "Moved", "Stationary", "Ended"};
    std::string text;
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch touch = Input::GetTouch(i);
        if (!text.empty()) text += " ";
        text += std::to_string(touch.fingerId) + ":" + kPhases[static_cast<int>(touch.phase)];
    }
    return text.empty() ? "none" : text;
}

TEST_F(InputPollingTest, ATapInsideOneFrameIsPressedThatFrameAndReleasedTheNext) {
    // Both events are queued before the first Step. The press uses up frame 1, and the release is
    // kept for frame 2 instead of cancelling it.
    input.PointerDown(-1, {10, 10});
    input.PointerUp(-1, {10, 10});
    std::vector<std::string> frames;
    for (int i = 0; i < 3; ++i) {
        world.Step();
        frames.push_back(Primary());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"DH", "U", "-"}));
}

TEST_F(InputPollingTest, EveryTapOfAFrameIsSeenOneChangeAFrame) {
    // Two taps make four changes of the button, which take four frames to play out. The fifth
    // frame shows that nothing is left over.
    for (int tap = 0; tap < 2; ++tap) {
        input.PointerDown(-1, {10, 10});
        input.PointerUp(-1, {10, 10});
    }
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) {
        world.Step();
        frames.push_back(Primary());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"DH", "U", "DH", "U", "-"}));
}

TEST_F(InputPollingTest, AHoldIsHeldEveryFrameAndPressedAndReleasedOnce) {
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) {
        if (i == 0) input.PointerDown(-1, {10, 10});
        // Queued before the fourth Step, so frame 4 reads "U" without "H": the button no longer
        // counts as held in the frame of its release.
        if (i == 3) input.PointerUp(-1, {10, 10});
        world.Step();
        frames.push_back(Primary());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"DH", "H", "H", "U", "-"}));
}

TEST_F(InputPollingTest, KeysKeepTapsAndHoldsLikeTheButton) {
    input.KeyDown(KeyCode::Space);
    input.KeyUp(KeyCode::Space);
    input.KeyDown(KeyCode::F1);
    std::vector<std::string> frames;
    for (int i = 0; i < 3; ++i) {
        world.Step();
        frames.push_back(Key(KeyCode::Space) + " " + Key(KeyCode::F1) + " " + Key(KeyCode::A));
    }
    // Each entry lists Space, F1 and A. Space is held back a frame for its release while F1,
    // queued after it, still goes down in frame 1; one key's backlog doesn't delay another. F1
    // gets no release and stays "H".
    EXPECT_EQ(frames, (std::vector<std::string>{"DH DH -", "U H -", "- H -"}));
}

TEST_F(InputPollingTest, FingersAreTouchesAndTheMouseIsNot) {
    // Pointer id -1 is the mouse: it drives button 0 but adds no touch.
    input.PointerDown(-1, {10, 10});
    world.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Primary(), "DH");

    input.PointerDown(0, {100, 100});
    input.PointerDown(1, {200, 100});
    world.Step();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Primary(), "H");  // the mouse still holds it
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0));

    // The mouse and finger 0 lift in the same frame, while finger 1 stays down without moving and
    // so is Stationary.
    input.PointerUp(-1, {10, 10});
    input.PointerUp(0, {100, 100});
    world.Step();
    EXPECT_EQ(Input::touchCount(), 2);  // a lifting finger counts in its last frame
    EXPECT_EQ(Phases(), "0:Ended 1:Stationary");
    world.Step();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputPollingTest, TheFirstFingerDownIsThePrimaryPointer) {
    input.PointerDown(0, {100, 100});
    world.Step();
    EXPECT_EQ(Primary(), "DH");
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 100, 0));

    input.PointerDown(1, {300, 300});
    // Queued with finger 1's press in one frame, to show that neither its press nor its movement
    // takes over from finger 0.
    input.PointerMove(1, {310, 300});
    world.Step();
    EXPECT_EQ(Primary(), "H");
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 100, 0));  // the second finger doesn't move it

    // The move and the lift fall in the same frame, and the position polled in the release frame
    // is already the final one.
    input.PointerMove(0, {120, 100});
    input.PointerUp(0, {120, 100});
    world.Step();
    EXPECT_EQ(Primary(), "U");
    EXPECT_EQ(Input::mousePosition(), Vector3(120, 100, 0));

    input.PointerUp(1, {310, 300});
    world.Step();
    EXPECT_EQ(Primary(), "-");  // finger 1 never held the primary button
}

TEST_F(InputPollingTest, TouchPhasesAndDeltasFollowEachFingerFrameByFrame) {
    std::vector<std::string> frames;
    std::vector<Vector2> deltas;
    auto record = [&] {
        world.Step();
        frames.push_back(Phases());
        // The count is checked first because GetTouch(0) with no touches would log an error; such
        // a frame records a zero delta.
        deltas.push_back(Input::touchCount() > 0 ? Input::GetTouch(0).deltaPosition : Vector2());
    };
    input.PointerDown(4, {50, 50});
    record();
    record();
    // Both moves land in one frame and are summed: from (50, 50) to (65, 45) gives the delta (15,
    // -5) expected below.
    input.PointerMove(4, {60, 50});
    input.PointerMove(4, {65, 45});
    record();
    input.PointerUp(4, {65, 45});
    record();
    record();
    EXPECT_EQ(frames, (std::vector<std::string>{"4:Began", "4:Stationary", "4:Moved", "4:Ended", "none"}));
    EXPECT_EQ(deltas[2], Vector2(15, -5));
    EXPECT_EQ(deltas[3], Vector2(0, 0));
}

TEST_F(InputPollingTest, AFingerTapInsideOneFrameBeginsThenEndsAndTheNextTapWaits) {
    input.PointerDown(0, {50, 50});
    input.PointerUp(0, {50, 50});
    // The same finger presses again before its first tap has played out. This press waits until
    // frame 3, after Began and Ended have each had a frame.
    input.PointerDown(0, {80, 80});
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        world.Step();
        frames.push_back(Phases() + " " + Primary());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"0:Began DH", "0:Ended U", "0:Began DH", "0:Stationary H"}));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(80, 80));
}

TEST_F(InputPollingTest, GetTouchOutOfRangeLogsAndGivesAnEndedTouch) {
    // The world hasn't been stepped and no finger is down, so even index 0 is out of range.
    Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, -1);
    EXPECT_EQ(touch.phase, TouchPhase::Ended);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Input.GetTouch(0) is out of range: 0 touches"));
}

// A plain TEST, because the fixture would ask the scene for an InputSystem. The idle answers must
// hold with no world, with a new one and after it has stepped.
TEST(InputWithoutSystem, NothingIsPressedWithoutAScenesInputSystem) {
    auto expectIdle = [] {
        EXPECT_FALSE(Input::GetMouseButtonDown(0));
        EXPECT_FALSE(Input::GetMouseButton(0));
        EXPECT_FALSE(Input::GetMouseButtonUp(0));
        EXPECT_EQ(Input::touchCount(), 0);
        EXPECT_EQ(Input::mousePosition(), Vector3::zero());
        EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    };
    expectIdle();
    engine::testing::World world;
    expectIdle();
    world.Step();
    expectIdle();
}

TEST_F(InputPollingTest, OnlyButtonZeroIsAPointerButton) {
    input.PointerDown(-1, {10, 10});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(2));
}

} // namespace

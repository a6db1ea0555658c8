/*
 * Checks how InputSystem turns queued raw events into routed pointer events such as Enter, Down,
 * Drag and Click. Events come from direct calls or from a script played by ScriptedInput, wait in
 * a queue and are handed to the routers in the order these were added when the world steps. A
 * RecordingRouter keeps what it gets, as text in seen and as bare types in types, and the tests
 * compare these lists. Routers are registered by address, so each test removes its own local ones
 * before they go out of scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/support/World.h"

using namespace engine;
using engine::testing::RecordingRouter;

namespace {

class InputSystemTest : public ::testing::Test {
protected:
    InputSystemTest() { Screen::SetSize(540, 960); }
    // Runs before the members are destroyed, so the router is unregistered while both it and the
    // system still exist. Tests that never add the router pass through here too.
    ~InputSystemTest() override { input.RemoveRouter(&router); }

    // The order matters: input refers into world, and router is destroyed before either of them.
    engine::testing::World world;
    InputSystem& input = world.scene().System<InputSystem>();
    RecordingRouter router;
};

TEST_F(InputSystemTest, ScriptedMouseAndFingerPressDragAndReleaseReachTheRouterInOrder) {
    auto script = InputScript::Parse(
        "# the mouse and a finger press together, drag apart and lift\n"
        "0.00 down -1 100 200\n"
        "0.00 down 0 400 300\n"
        "0.05 move -1 130 200\n"
        "0.05 move 0 400 250\n"
        "0.10 up -1 130 200\n"
        "0.10 up 0 400 250\n",
        "two.txt");
    ASSERT_TRUE(script.ok()) << script.error;
    input.AddRouter(&router);
    // Moves the events out of script, so script.events must not be used afterwards.
    world.scene().System<ScriptedInput>().Play(std::move(script.events));

    // 0.05 s is the 4th frame at 60 fps; y is flipped to the bottom-left (960 - y).
    for (int frame = 0; frame < 8; ++frame) world.Step();
    // Each line starts with the frame number; d is the movement and p the press position, still
    // 0,0 at Enter. Both pointers go through every frame in script order. A drag doesn't cancel
    // the click, and EndDrag comes after it. Only the finger gets an Exit, because the mouse goes
    // on hovering after its release.
    std::vector<std::string> expected = {
        "1 Enter -1 at 100,760 d 0,0 p 0,0",
        "1 Down -1 at 100,760 d 0,0 p 100,760",
        "1 Enter 0 at 400,660 d 0,0 p 0,0",
        "1 Down 0 at 400,660 d 0,0 p 400,660",
        "4 Move -1 at 130,760 d 30,0 p 100,760",
        "4 BeginDrag -1 at 130,760 d 30,0 p 100,760",
        "4 Drag -1 at 130,760 d 30,0 p 100,760",
        "4 Move 0 at 400,710 d 0,50 p 400,660",
        "4 BeginDrag 0 at 400,710 d 0,50 p 400,660",
        "4 Drag 0 at 400,710 d 0,50 p 400,660",
        "7 Up -1 at 130,760 d 0,0 p 100,760",
        "7 Click -1 at 130,760 d 0,0 p 100,760",
        "7 EndDrag -1 at 130,760 d 0,0 p 100,760",
        "7 Up 0 at 400,710 d 0,0 p 400,660",
        "7 Click 0 at 400,710 d 0,0 p 400,660",
        "7 EndDrag 0 at 400,710 d 0,0 p 400,660",
        "7 Exit 0 at 400,710 d 0,0 p 400,660",
    };
    EXPECT_EQ(router.seen, expected);
    EXPECT_TRUE(world.scene().System<ScriptedInput>().finished());
}

TEST_F(InputSystemTest, ScriptEventsWaitForTheFrameWhoseRealTimeReachesThem) {
    auto script = InputScript::Parse("0.5 down -1 10 10\n1.0 up -1 10 10\n", "timed.txt");
    ASSERT_TRUE(script.ok()) << script.error;
    input.AddRouter(&router);
    world.scene().System<ScriptedInput>().Play(std::move(script.events));
    // Frame n runs at (n - 1) / 60 s, so frame 30 is at about 0.483 s, just short of the press at
    // 0.5 s.
    world.Step(30);
    EXPECT_TRUE(router.seen.empty());
    world.Step();  // frame 31: 30 frames after the first
    ASSERT_EQ(router.seen.size(), 2u);
    EXPECT_EQ(router.seen[1].substr(0, 7), "31 Down");
    // Brings the count to frame 61, at 1.0 s. Click is the last event because the mouse hasn't
    // moved and gets no Exit.
    world.Step(30);
    EXPECT_EQ(router.seen.back().substr(0, 8), "61 Click");
}

TEST_F(InputSystemTest, TheFirstRouterThatTakesAnEventIsTheLastToSeeIt) {
    RecordingRouter ui, hub;
    // Taking an event keeps it from later routers only. The system still makes a Click from the
    // taken Down and Up, and hub receives it.
    ui.takes = {PointerEventType::Down, PointerEventType::Up};
    input.AddRouter(&ui);
    input.AddRouter(&hub);
    input.AddRouter(&ui);  // a second add changes nothing
    input.PointerDown(-1, {10, 10});
    input.PointerUp(-1, {10, 10});
    world.Step();
    // Had the second add counted, the untaken Enter and Click would have reached ui twice, making
    // 6.
    EXPECT_EQ(ui.seen.size(), 4u);  // Enter, Down, Up, Click
    ASSERT_EQ(hub.seen.size(), 2u);
    EXPECT_EQ(hub.seen[0].substr(0, 7), "1 Enter");
    EXPECT_EQ(hub.seen[1].substr(0, 7), "1 Click");
    input.RemoveRouter(&ui);
    input.RemoveRouter(&hub);
}

TEST_F(InputSystemTest, DraggingBeginsOnceThePressMovesPastTheThreshold) {
    using T = PointerEventType;
    struct Case {
        float distance;
        std::vector<T> expected;
    };
    // Each press moves in two equal halves. 9.9 never reaches the threshold; 10 reaches it
    // exactly, with the second move; 40 passes it with the first move of 20. From then on each
    // Move is followed by a Drag, while BeginDrag comes once.
    const Case cases[] = {
        {9.9f, {T::Enter, T::Down, T::Move, T::Move, T::Up, T::Click, T::Exit}},
        {10, {T::Enter, T::Down, T::Move, T::Move, T::BeginDrag, T::Drag, T::Up, T::Click, T::EndDrag, T::Exit}},
        {40, {T::Enter, T::Down, T::Move, T::BeginDrag, T::Drag, T::Move, T::Drag, T::Up, T::Click, T::EndDrag,
              T::Exit}},
    };
    input.AddRouter(&router);
    for (const Case& c : cases) {
        // The router stays registered through all cases, so the types of the case before have to
        // go.
        router.types.clear();
        input.PointerDown(1, {100, 100});
        input.PointerMove(1, {100, 100 + c.distance / 2});
        input.PointerMove(1, {100, 100 + c.distance});
        input.PointerUp(1, {100, 100 + c.distance});
        world.Step();
        EXPECT_EQ(router.types, c.expected) << "moved " << c.distance;
    }
}

TEST_F(InputSystemTest, ARouterCanCancelTheClickOfAPress) {
    struct ClickCanceller : IPointerRouter {
        bool Route(PointerEventType type, PointerEventData& pointer) override {
            // The pointer data is passed by reference and read again after Up has been routed, so
            // a change made here decides whether Click follows.
            if (type == PointerEventType::Up) pointer.eligibleForClick = false;
            // Up isn't taken, so the recording router still sees it and only the Click is missing.
            return false;
        }
    } canceller;
    input.AddRouter(&canceller);
    input.AddRouter(&router);
    input.PointerDown(-1, {5, 5});
    input.PointerUp(-1, {5, 5});
    world.Step();
    using T = PointerEventType;
    EXPECT_EQ(router.types, (std::vector<T>{T::Enter, T::Down, T::Up}));
    input.RemoveRouter(&canceller);
}

TEST_F(InputSystemTest, RoutersMayRemoveAndAddRoutersWhileAnEventIsRouted) {
    RecordingRouter late;
    struct Reshuffler : IPointerRouter {
        InputSystem* input;
        IPointerRouter* remove;
        IPointerRouter* add;
        bool Route(PointerEventType type, PointerEventData&) override {
            // Changes the router list in the middle of a Down: this router goes, the next in line
            // goes before its turn, and a new one joins.
            if (type == PointerEventType::Down) {
                input->RemoveRouter(this);
                input->RemoveRouter(remove);
                input->AddRouter(add);
            }
            return false;
        }
    } reshuffler;
    // These pointers have no default value and must be set before an event can reach Route.
    reshuffler.input = &input;
    reshuffler.remove = &router;
    reshuffler.add = &late;
    input.AddRouter(&reshuffler);
    input.AddRouter(&router);
    input.PointerDown(-1, {5, 5});
    input.PointerUp(-1, {5, 5});
    world.Step();
    ASSERT_EQ(router.seen.size(), 1u);  // only the Enter, before it was removed
    // late gets Up and Click, but not the Down during which it was added.
    ASSERT_EQ(late.seen.size(), 2u);    // from the event after the Down on
    EXPECT_EQ(late.seen[0].substr(0, 4), "1 Up");
    input.RemoveRouter(&late);
}

TEST_F(InputSystemTest, ARouterThatThrowsIsLoggedAndTheNextEventsStillArrive) {
    struct Thrower : IPointerRouter {
        bool Route(PointerEventType type, PointerEventData&) override {
            // Enter has already passed by then. The exception ends the routing of this one event,
            // so the router behind it misses the Down, but the press itself still counts and Up
            // and Click follow.
            if (type == PointerEventType::Down) throw std::runtime_error("router broke");
            return false;
        }
    } thrower;
    input.AddRouter(&thrower);
    input.AddRouter(&router);
    input.PointerDown(-1, {5, 5});
    input.PointerUp(-1, {5, 5});
    world.Step();
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Exception while routing pointer -1 Down: router broke"));
    EXPECT_EQ(router.seen.size(), 3u);  // Enter, Up, Click: the Down went no further
    input.RemoveRouter(&thrower);
}

TEST_F(InputSystemTest, RawEventsWithUnknownPointersBadPositionsOrNoKeyAreRefused) {
    struct Case {
        RawInputEvent event;
        const char* warning;
    };
    // The ids 10 and -2 lie just outside the valid range of -1 to 9. The positions cover NaN in x
    // and infinity in y, which share one warning.
    const Case cases[] = {
        {{RawInputType::PointerDown, 10, {1, 1}}, "pointer id 10 is neither the mouse (-1) nor a finger 0-9"},
        {{RawInputType::PointerMove, -2, {1, 1}}, "pointer id -2"},
        {{RawInputType::PointerDown, 0, {std::nanf(""), 1}}, "not a number"},
        {{RawInputType::PointerUp, 0, {1, INFINITY}}, "not a number"},
        {{RawInputType::KeyDown, -1, {}, KeyCode::None}, "without a known key"},
    };
    for (const Case& c : cases) {
        // Two cases expect the same text, so an old warning left in the log could hide a missing
        // one.
        world.ClearLog();
        input.Queue(c.event);
        // No Step has run, so the event was refused by Queue itself and not dropped later.
        EXPECT_TRUE(input.pendingEvents().empty()) << c.warning;
        EXPECT_TRUE(world.HasLog(LogLevel::Warning, c.warning)) << c.warning;
    }
}

TEST_F(InputSystemTest, APointerRecordStaysInPlaceWhileItsFingerIsDown) {
    input.PointerDown(3, {50, 60});
    world.Step();
    // The address is kept to show that the system updates this record in place, so code may hold
    // on to it during a press.
    const PointerEventData* record = input.FindPointer(3);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->pressed);
    input.PointerMove(3, {70, 60});
    world.Step();
    EXPECT_EQ(input.FindPointer(3), record);
    EXPECT_EQ(record->position, Vector2(70, 60));
    EXPECT_EQ(record->delta, Vector2(20, 0));
    // The 20 pixel move is past the drag threshold.
    EXPECT_TRUE(record->dragging);
    input.PointerUp(3, {70, 60});
    world.Step();
    EXPECT_EQ(input.FindPointer(3), nullptr);
    // The finger can no longer be found, yet its record is still read here. Its storage therefore
    // has to outlast the lift, with the flags cleared for anyone who kept the pointer.
    EXPECT_FALSE(record->pressed);
    EXPECT_FALSE(record->dragging);
}

TEST_F(InputSystemTest, PressingTwiceOrReleasingUnpressedIsIgnoredWithAWarning) {
    input.AddRouter(&router);
    // Nothing is down yet, so this release produces only a warning and no Up.
    input.PointerUp(0, {1, 1});
    input.PointerDown(0, {1, 1});
    input.PointerDown(0, {2, 2});
    world.Step();
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "pointer 0 released while not down"));
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "pointer 0 pressed again while down"));
    ASSERT_EQ(router.seen.size(), 2u);  // one Enter and one Down
    // The ignored second press at (2, 2) must not overwrite where the first one began.
    EXPECT_EQ(input.FindPointer(0)->pressPosition, Vector2(1, 1));
}

TEST_F(InputSystemTest, TheMouseHoversInAndOutAndStaysWhileItDragsOutside) {
    input.AddRouter(&router);
    input.PointerMove(-1, {10, 10});
    input.PointerMove(-1, {12, 10});
    // Not pressed, so leaving gives an Exit, and the press that follows has to Enter again.
    input.PointerLeave(-1);
    input.PointerDown(-1, {20, 20});
    input.PointerLeave(-1);  // pressed: the drag goes on
    input.PointerMove(-1, {60, 20});
    input.PointerUp(-1, {60, 20});
    world.Step();
    using T = PointerEventType;
    // The first move gives only Enter, the second a Move. The leave during the press adds no Exit,
    // and the 40 pixel move then starts the drag. There is no Exit at the end either, since the
    // mouse outlives its release.
    std::vector<T> expected = {T::Enter, T::Move, T::Exit, T::Enter, T::Down, T::Move,
                               T::BeginDrag, T::Drag, T::Up, T::Click, T::EndDrag};
    EXPECT_EQ(router.types, expected);
    EXPECT_NE(input.FindPointer(-1), nullptr);
}

TEST_F(InputSystemTest, APressAwayFromTheHoverPositionMovesThereFirst) {
    input.AddRouter(&router);
    input.PointerMove(-1, {10, 10});
    input.PointerDown(-1, {15, 10});
    world.Step();
    // The jump of 5 pixels is routed as a Move of its own, so the Down has a zero delta and
    // routers learn the new position before the press.
    std::vector<std::string> expected = {"1 Enter -1 at 10,10 d 0,0 p 0,0", "1 Move -1 at 15,10 d 5,0 p 0,0",
                                         "1 Down -1 at 15,10 d 0,0 p 15,10"};
    EXPECT_EQ(router.seen, expected);
}

TEST_F(InputSystemTest, QuickPressesInOnePlaceCountAsMultipleClicks) {
    // Reads the count after the release, which works because the mouse keeps its record; a
    // finger's would be gone and FindPointer would return null.
    auto press = [&](Vector2 at) {
        input.PointerDown(-1, at);
        input.PointerUp(-1, at);
        world.Step();
        return input.FindPointer(-1)->clickCount;
    };
    EXPECT_EQ(press({100, 100}), 1);
    EXPECT_EQ(press({102, 100}), 2);   // a frame later, 2 px away
    EXPECT_EQ(press({102, 100}), 3);
    EXPECT_EQ(press({300, 100}), 1);   // far away
    // The position is the same as for the press before, so only the elapsed time can reset the
    // count to 1.
    world.StepSeconds(0.5);
    EXPECT_EQ(press({300, 100}), 1);   // too late
}

TEST_F(InputSystemTest, EventsQueuedWhileRoutingWaitForTheNextFrame) {
    struct Echo : IPointerRouter {
        InputSystem* input;
        bool Route(PointerEventType type, PointerEventData& pointer) override {
            // Queues the release while the Down is still being routed. Taking it up at once would
            // give routers a press and its release in the same frame.
            if (type == PointerEventType::Down) input->PointerUp(pointer.pointerId, pointer.position);
            return false;
        }
    } echo;
    echo.input = &input;
    input.AddRouter(&echo);
    input.AddRouter(&router);
    input.PointerDown(0, {5, 5});
    world.Step();
    EXPECT_EQ(router.seen.size(), 2u);
    // The release is still in the queue: the frame handled only what was there when it began.
    EXPECT_EQ(input.pendingEvents().size(), 1u);
    world.Step();
    // Up, Click and Exit follow in frame 2; Exit is last because a lifted finger doesn't hover.
    EXPECT_EQ(router.seen.back().substr(0, 6), "2 Exit");
    input.RemoveRouter(&echo);
}

} // namespace

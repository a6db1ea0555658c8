/*
 * Drives InputHandler with presses, moves and releases made on the scene's input system and checks
 * what it raises and remembers. A test subscribes, acts through input(), steps the world, and then
 * reads the journal, the stay list or its own counters. Two pieces of state are followed side by
 * side: the static data pointer, set by the latest press and cleared by any release or exit, and
 * the hub's table of pointers, which also lists hovering ones. The events and data are static and
 * outlive a test, so the fixture resets and unsubscribes around each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "game/interface/InputHandler.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::PointerEventData;
using engine::Vector2;
using engine::uitest::UiTestScene;

// The hub as the main canvas has it: a transparent element over the whole screen, below a button.
class InputHandlerTest : public ::testing::Test {
protected:
    InputHandlerTest() {
        // A press remembered from an earlier test would otherwise still be visible here.
        InputHandler::data = nullptr;
        // The image starts without a size and gets its area from FillParent. Its clear colour does
        // not stop it from being hit, which every touch on open ground in these tests relies on.
        engine::Image& hubImage = ui.ImageElement("InputHandler", {}, {});
        hubImage.rectTransform().FillParent();
        hubImage.SetColor(engine::Color::clear());
        hub = &hubImage.gameObject().AddComponent<InputHandler>();
        engine::Image& buttonImage = ui.ImageElement("Button", {0, -400}, {300, 120});
        buttonImage.gameObject().AddComponent<engine::Button>();
        // This frame passes before a test can subscribe, so nothing from it shows up in a journal.
        ui.world.Step();
    }

    // The handlers capture the fixture and locals of the test, while the events are static. One
    // left subscribed would be called in a later test with dangling references. This body also
    // runs before the ui member is destroyed, so the scene's teardown reaches none of them.
    ~InputHandlerTest() override {
        for (auto& [event, token] : subscriptions) event->Remove(token);
    }

    // Keeps the event's address beside the token, because a token can only be removed from the
    // event that gave it out. Subscribe through here rather than with Add, or the destructor will
    // not know of the handler.
    void Subscribe(InputHandler::InputDelegate& event, std::function<void(PointerEventData&)> handler) {
        subscriptions.emplace_back(&event, event.Add(std::move(handler)));
    }

    // Writes "<name> <pointer id>" for each raise of the event.
    void Record(InputHandler::InputDelegate& event, const std::string& name) {
        Subscribe(event, [this, name](PointerEventData& data) { journal.push_back(name + " " + std::to_string(data.pointerId)); });
    }

    // OnTouchStay is left out on purpose: it is raised each frame for each listed pointer and
    // would flood the journal. CountStays gathers those separately.
    void RecordAll() {
        Record(InputHandler::OnTouchEnter, "enter");
        Record(InputHandler::OnTouchExit, "exit");
        Record(InputHandler::OnTouchDown, "down");
        Record(InputHandler::OnTouchUp, "up");
        Record(InputHandler::OnTouchBeginDrag, "beginDrag");
        Record(InputHandler::OnTouchDrag, "drag");
        Record(InputHandler::OnTouchEndDrag, "endDrag");
    }

    int Stays(int pointerId) const { return static_cast<int>(std::count(stays.begin(), stays.end(), pointerId)); }
    void CountStays() {
        Subscribe(InputHandler::OnTouchStay, [this](PointerEventData& data) { stays.push_back(data.pointerId); });
    }

    engine::InputSystem& input() { return ui.input(); }

    UiTestScene ui;
    InputHandler* hub = nullptr;
    std::vector<std::pair<InputHandler::InputDelegate*, engine::EventToken>> subscriptions;
    std::vector<std::string> journal;
    std::vector<int> stays;
    // The button is 120 high around y = -400, so it spans -460 to -340; the two open points at y =
    // 300 are well clear of it and land on the hub.
    Vector2 onButton = UiTestScene::ScreenOf({0, -400});
    Vector2 open = UiTestScene::ScreenOf({0, 300});
    Vector2 open2 = UiTestScene::ScreenOf({200, 300});
};

TEST_F(InputHandlerTest, AFingerGivesEnterDownUpExitAndLeavesNothingBehind) {
    RecordAll();
    input().PointerDown(0, open);
    ui.world.Step();
    // Compares addresses, not contents: data points at the live record, so later moves are visible
    // through it without another event.
    EXPECT_EQ(InputHandler::data, input().FindPointer(0)) << "the input system's own record";
    input().PointerUp(0, open);
    ui.world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter 0", "down 0", "up 0", "exit 0"}));
    EXPECT_EQ(InputHandler::data, nullptr);
    EXPECT_TRUE(hub->Pointers().empty());
}

TEST_F(InputHandlerTest, UpHandlersSeeDataClearedWhileThePointerIsStillListed) {
    bool dataWasNull = false;
    bool stillListed = false;
    Subscribe(InputHandler::OnTouchUp, [&](PointerEventData& data) {
        // Both values are read inside the raise because the order is the point: data is cleared
        // before the up handlers run, and the table entry goes only after them. An up handler
        // therefore has to use its argument, not InputHandler::data.
        dataWasNull = InputHandler::data == nullptr;
        stillListed = hub->Pointers().contains(data.pointerId);
    });
    input().PointerDown(0, open);
    ui.world.Step();
    input().PointerUp(0, open);
    ui.world.Step();
    EXPECT_TRUE(dataWasNull);
    EXPECT_TRUE(stillListed);
    EXPECT_FALSE(hub->Pointers().contains(0));
}

TEST_F(InputHandlerTest, LiftingEitherOfTwoFingersClearsData) {
    // The first pass lifts finger 0, which data does not point at, and the second lifts finger 1,
    // which it does. The result is the same, so a null data does not mean that no finger is down.
    for (int lifted : {0, 1}) {
        SCOPED_TRACE(lifted);
        input().PointerDown(0, open);
        input().PointerDown(1, open2);
        ui.world.Step();
        EXPECT_EQ(InputHandler::data, input().FindPointer(1)) << "the latest press";
        input().PointerUp(lifted, lifted == 0 ? open : open2);
        ui.world.Step();
        EXPECT_EQ(InputHandler::data, nullptr);
        EXPECT_TRUE(hub->Pointers().contains(1 - lifted)) << "the other finger is still held";
        // Lifts the remaining finger too, so that the next pass starts with nothing held.
        input().PointerUp(1 - lifted, lifted == 0 ? open2 : open);
        ui.world.Step();
    }
}

TEST_F(InputHandlerTest, AHoveringMouseStaysEveryFrameUntilItLeaves) {
    // Stays are counted per frame, not per second: three frames of 0.1 s give three stays, and the
    // frame that raises the enter already has one of them.
    ui.world.SetFrameTime(0.1);
    CountStays();
    RecordAll();
    input().PointerMove(engine::PointerEventData::kMouseId, open);
    ui.world.Step(3);
    EXPECT_TRUE(hub->Pointers().contains(-1));
    EXPECT_EQ(Stays(-1), 3);
    EXPECT_EQ(InputHandler::data, nullptr) << "no press";
    input().PointerLeave(engine::PointerEventData::kMouseId);
    // No stay comes in the frame of the exit or in the two after it, so the count remains 3.
    ui.world.Step(3);
    EXPECT_EQ(Stays(-1), 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter -1", "exit -1"}));
}

TEST_F(InputHandlerTest, StaysGoInIdOrderWithTheRecordAsLastUpdated) {
    std::vector<std::pair<int, Vector2>> seen;
    Subscribe(InputHandler::OnTouchStay, [&](PointerEventData& data) { seen.emplace_back(data.pointerId, data.position); });
    // Pressed as 2 and then 0, so stays raised in order of pressing would fail the id checks
    // below.
    input().PointerDown(2, open2);
    input().PointerDown(0, open);
    ui.world.Step();
    input().PointerMove(0, open + Vector2(3, 4));
    ui.world.Step();
    // Two pointers over two frames make four stays, so seen[2] is finger 0 in the second frame,
    // after its move by (3, 4).
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, 0);
    EXPECT_EQ(seen[1].first, 2);
    EXPECT_EQ(seen[2].first, 0);
    EXPECT_EQ(seen[2].second, open + Vector2(3, 4));
}

TEST_F(InputHandlerTest, AnExitAfterAReleaseFindsNothingToRemoveAndClearsDataAgain) {
    int exits = 0;
    bool listedAtExit = true;
    // The exit arrives in the same step as the release, after the up. By then the entry is gone
    // from the table, so an exit handler cannot look its pointer up there.
    Subscribe(InputHandler::OnTouchExit, [&](PointerEventData& data) {
        ++exits;
        listedAtExit = hub->Pointers().contains(data.pointerId);
    });
    input().PointerDown(0, open);
    ui.world.Step();
    input().PointerUp(0, open);
    ui.world.Step();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(listedAtExit);
    EXPECT_EQ(InputHandler::data, nullptr);
}

TEST_F(InputHandlerTest, AnyPointerLeavingClearsDataOfAnother) {
    // The mouse only hovers, so it is listed without touching data, which belongs to finger 0 once
    // that presses.
    input().PointerMove(engine::PointerEventData::kMouseId, open2);
    input().PointerDown(0, open);
    ui.world.Step();
    ASSERT_EQ(InputHandler::data, input().FindPointer(0));
    input().PointerLeave(engine::PointerEventData::kMouseId);
    ui.world.Step();
    // The mouse's exit clears data although finger 0 is still held and listed, so a reader of data
    // loses sight of a press that goes on.
    EXPECT_EQ(InputHandler::data, nullptr);
    EXPECT_TRUE(hub->Pointers().contains(0));
}

TEST_F(InputHandlerTest, APressBeforeAnySubscriberIsReadLaterAsAnOngoingPress) {
    input().PointerDown(0, open);
    // The hub keeps data up to date with no subscriber at all. A late subscriber gets no replay of
    // the down, so it has to look at data and its pressed flag to learn of the press.
    ui.world.Step(10);
    int downs = 0;
    Subscribe(InputHandler::OnTouchDown, [&](PointerEventData&) { ++downs; });
    ASSERT_NE(InputHandler::data, nullptr);
    EXPECT_TRUE(InputHandler::data->pressed);
    EXPECT_EQ(InputHandler::data->pointerId, 0);
    EXPECT_EQ(downs, 0);
}

TEST_F(InputHandlerTest, AHandlerAddedDuringARaiseIsCalledFromTheNextRaise) {
    int late = 0;
    bool added = false;
    Subscribe(InputHandler::OnTouchDown, [&](PointerEventData&) {
        // Without this guard the second tap would add yet another handler.
        if (added) return;
        added = true;
        Subscribe(InputHandler::OnTouchDown, [&](PointerEventData&) { ++late; });
    });
    ui.Tap(open);
    // The first tap's raise does not reach the handler added in the middle of it; the second tap's
    // does, which makes exactly one call.
    EXPECT_EQ(late, 0);
    ui.Tap(open);
    EXPECT_EQ(late, 1);
}

TEST_F(InputHandlerTest, ItGetsOnlyWhatNoOtherElementTakes) {
    RecordAll();
    ui.Tap(onButton);
    EXPECT_EQ(journal, (std::vector<std::string>{})) << "the button took it";
    // With no raycaster nothing is hit, so even open ground, where the hub alone lies, raises no
    // event and sets no data.
    ui.raycaster->SetEnabled(false);
    ui.Tap(open);
    EXPECT_EQ(journal, (std::vector<std::string>{})) << "the raycaster is off";
    EXPECT_EQ(InputHandler::data, nullptr);
}

TEST_F(InputHandlerTest, DragsCarryTheRecordWithItsDelta) {
    RecordAll();
    std::vector<Vector2> deltas;
    Subscribe(InputHandler::OnTouchDrag, [&](PointerEventData& data) { deltas.push_back(data.delta); });
    input().PointerDown(0, open);
    ui.world.Step();
    for (int i = 1; i <= 3; ++i) {
        // The finger goes to 20, 40 and 60 above the start, one move per frame, so the second
        // delta is 40 - 20 = 20. The first move already raises both beginDrag and drag, hence
        // three drags for three moves.
        input().PointerMove(0, open + Vector2(0, 20.0f * i));
        ui.world.Step();
    }
    input().PointerUp(0, open + Vector2(0, 60));
    ui.world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter 0", "down 0", "beginDrag 0", "drag 0", "drag 0", "drag 0",
                                                 "up 0", "endDrag 0", "exit 0"}));
    ASSERT_EQ(deltas.size(), 3u);
    EXPECT_EQ(deltas[1], Vector2(0, 20));
}

TEST_F(InputHandlerTest, AStayHandlerThatDestroysTheHubEndsThePassSafely) {
    int stayCount = 0;
    // Two fingers give two stays in a single pass. The first call already asks for the hub to be
    // destroyed, and the second still has to arrive.
    Subscribe(InputHandler::OnTouchStay, [&](PointerEventData&) {
        ++stayCount;
        engine::Destroy(hub->gameObject());
    });
    input().PointerDown(0, open);
    input().PointerDown(1, open2);
    ui.world.Step();
    EXPECT_EQ(stayCount, 2) << "the pass goes over the table as it stood";
    // Further frames with both fingers still down add no stays, since the hub that raised them is
    // gone.
    ui.world.Step(2);
    EXPECT_EQ(stayCount, 2);
    EXPECT_EQ(InputHandler::data, nullptr) << "the records are the scene's; a gone hub leaves no press behind";
}

} // namespace

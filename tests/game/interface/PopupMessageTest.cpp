/*
 * Checks how a popup banner appears, waits and disappears, on one banner with two siblings. Show
 * with a message starts a fade in and a wait of two seconds that ends in a fade out, whereas
 * Show(true) brings the banner up with no end of its own. The wait runs on real time and the fades
 * on game time, so the tests change frame time and time scale to pull the two apart. Any later
 * Show or Hide has to cancel what the earlier one left running.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/interface/PopupMessage.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/SpineScene.h"

namespace {

// The banner first among the canvas's children, hidden.
class PopupMessageTest : public gametest::GameTest {
protected:
    PopupMessageTest() {
        engine::ConstructionScope scope;
        canvas = &engine::GameObject::Create("Canvas");
        auto& object = gametest::ChildObject(*canvas, "Popup");
        popup = &object.AddComponent<PopupMessage>();
        popup->group = &object.AddComponent<engine::CanvasGroup>();
        gametest::ChildObject(*canvas, "Panel");
        gametest::ChildObject(*canvas, "Tutorials");
        popup->Hide(true);
    }
    // The time scale is global; restoring it here also covers a paused test that ends before
    // setting it back.
    ~PopupMessageTest() override { engine::Time::SetTimeScale(1); }

    bool Shown() const { return popup->gameObject().activeSelf(); }
    float Alpha() const { return popup->group->alpha(); }

    engine::GameObject* canvas = nullptr;
    PopupMessage* popup = nullptr;
};

TEST_F(PopupMessageTest, ItComesUpAboveItsSiblingsFadesInAndGoesTwoSecondsLater) {
    popup->Show("no_internet_connection_message");
    EXPECT_TRUE(Shown());
    // The banner starts at index 0 of three children, so 2 makes it the last one, drawn over the
    // others.
    EXPECT_EQ(popup->transform().GetSiblingIndex(), 2);
    EXPECT_EQ(Alpha(), 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(Alpha(), 1);
    // 1.95 s after Show, still inside the wait; the next 0.1 s leads to 2.05 s and into the fade
    // out.
    world.StepSeconds(1.75);
    EXPECT_EQ(Alpha(), 1);
    world.StepSeconds(0.1);
    EXPECT_LT(Alpha(), 1) << "fading out after 2 s";
    world.StepSeconds(0.31);
    EXPECT_FALSE(Shown());
}

TEST_F(PopupMessageTest, AtQuarterSecondFramesItStaysItsTwoSecondsAndGoesWithItsFade) {
    world.SetFrameTime(0.25);
    popup->Show("slow frames");
    // Seven frames make 1.75 s. The eighth reaches 2 s and starts the fade out, which two more
    // frames complete.
    world.Step(7);
    EXPECT_EQ(Alpha(), 1);
    world.Step(1);
    EXPECT_TRUE(Shown()) << "the fade out has begun at 2 s";
    world.Step(2);
    EXPECT_FALSE(Shown());
}

TEST_F(PopupMessageTest, ASecondMessageASecondLaterRestartsTheFadeAndPutsTheEndTwoSecondsAfterIt) {
    popup->Show("first");
    world.StepSeconds(1);
    popup->Show("second");
    EXPECT_EQ(Alpha(), 0) << "the fade restarts from nothing";
    // This is 2.95 s after the first message but only 1.95 s after the second, so full alpha means
    // that just the second wait counts.
    world.StepSeconds(1.95);
    EXPECT_EQ(Alpha(), 1) << "the first wait was cancelled";
    world.StepSeconds(0.4);
    EXPECT_FALSE(Shown());
}

TEST_F(PopupMessageTest, TheWaitRunsOnRealTimeSoItEndsWhileTheGameIsPausedThoughTheFadesWait) {
    popup->Show(true);
    popup->Hide(true);
    engine::Time::SetTimeScale(0);
    popup->Show("paused");
    world.StepSeconds(2.5);
    EXPECT_EQ(Alpha(), 0) << "the fade in runs on game time";
    EXPECT_TRUE(Shown()) << "the fade out began and waits for game time too";
    engine::Time::SetTimeScale(1);
    world.StepSeconds(0.35);
    EXPECT_FALSE(Shown());
}

TEST_F(PopupMessageTest, WhilePausedASecondMessageStillPutsTheEndTwoRealSecondsAfterIt) {
    engine::Time::SetTimeScale(0);
    popup->Show("first");
    world.StepSeconds(1);
    popup->Show("second");
    world.StepSeconds(1.5);
    engine::Time::SetTimeScale(1);
    // 2.85 s after the first message and 1.85 s after the second. Had the first wait survived, its
    // fade out would have finished in these 0.35 s of game time.
    world.StepSeconds(0.35);
    EXPECT_TRUE(Shown()) << "the first message's end was cancelled";
    EXPECT_EQ(Alpha(), 1);
    world.StepSeconds(0.5);
    EXPECT_FALSE(Shown()) << "gone 2 s after the second, once its fade out ran";
}

TEST_F(PopupMessageTest, AHideDuringTheWaitCancelsTheDelayedHide) {
    popup->Show("message");
    world.StepSeconds(0.5);
    popup->Hide(true);
    popup->Show(true);
    // 3 s after the message, well past the end its wait would have had.
    world.StepSeconds(2.5);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(PopupMessageTest, AnImmediateShowOrHideKillsTheRunningFadeSoItStaysAsSet) {
    popup->Show(false);
    // Stops partway through the fade in, so there is a running fade for Hide(true) to kill.
    world.StepSeconds(0.05);
    popup->Hide(true);
    world.StepSeconds(0.3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Alpha(), 0) << "the fade in would have brought it back to 1";

    popup->Show(true);
    popup->Hide(false);
    world.StepSeconds(0.1);
    popup->Show(true);
    world.StepSeconds(0.4);
    EXPECT_TRUE(Shown()) << "the fade out would have switched it off";
    EXPECT_EQ(Alpha(), 1);
}

} // namespace

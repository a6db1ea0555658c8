/*
 * Checks how FinishScreen and ShelvesScreen answer presses, fade in and out, and scale the shelf
 * arrows. The fixture wires both screens to their child widgets, and each test then shows a
 * screen, acts on it and steps the world to read a tween partway or at its end. A true argument to
 * an arrow's show or hide lands at once, while false spreads the change over world time, so the
 * steps between calls matter. Sounds and haptics are read through helpers of the base fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/interface/FinishScreen.h"
#include "game/interface/ShelvesScreen.h"
#include "tests/game/interface/EndScreenFixture.h"

namespace {

using engine::GameObject;

class FinishAndShelvesScreenTest : public endscreens::EndScreenFixture {
protected:
    FinishAndShelvesScreenTest() {
        // The callback writes straight into the fixture's own fields, hence the captured this.
        // Tests dereference both pointers unchecked, so each reference a test uses has to be wired
        // here.
        Build([this] {
            GameObject& finishObject = Child("FinishScreen");
            finish = &finishObject.AddComponent<FinishScreen>();
            finish->group = &finishObject.AddComponent<engine::CanvasGroup>();
            finish->pointerDetecter = &Child("TapArea", &finishObject).AddComponent<PointerDetecter>();
            GameObject& shelvesObject = Child("ShelvesScreen");
            shelves = &shelvesObject.AddComponent<ShelvesScreen>();
            shelves->group = &shelvesObject.AddComponent<engine::CanvasGroup>();
            shelves->acceptButton = &Child("Accept", &shelvesObject).AddComponent<engine::Button>();
            shelves->leftButton = &Child("Left", &shelvesObject).AddComponent<engine::Button>();
            shelves->rightButton = &Child("Right", &shelvesObject).AddComponent<engine::Button>();
        });
    }

    // Calls the detector's handler directly, with no raycast and no frame in between, so a test
    // can check the effects right after the call.
    void Tap() {
        engine::PointerEventData press;
        finish->pointerDetecter->OnPointerDown(press);
    }

    FinishScreen* finish = nullptr;
    ShelvesScreen* shelves = nullptr;
};

TEST_F(FinishAndShelvesScreenTest, EachTapOnTheFinishGivesHapticAndSoundAndASubscriberThatLeavesHearsOne) {
    int heard = 0;
    engine::EventToken token;
    // The token is declared first because the handler captures it by reference and removes itself
    // with it in the middle of the raise. Add has returned by the first tap, so the token is
    // filled in by then.
    token = finish->OnOkButtonClick.Add([&] {
        ++heard;
        finish->OnOkButtonClick.Remove(token);
    });
    finish->Show(false);
    Tap();
    EXPECT_TRUE(Playing("nextPhase"));
    // Silences the first tap's sound; otherwise the next check could pass on that one alone.
    StopPool();
    Tap();
    EXPECT_TRUE(Playing("nextPhase"));
    EXPECT_EQ(Haptics(), 2);
    EXPECT_EQ(heard, 1);
}

TEST_F(FinishAndShelvesScreenTest, AcceptSoundsAndEachArrowOnlyVibrates) {
    int accepts = 0, lefts = 0, rights = 0;
    shelves->OnAcceptButtonClick.Add([&] { ++accepts; });
    shelves->OnLeftButtonClick.Add([&] { ++lefts; });
    shelves->OnRightButtonClick.Add([&] { ++rights; });
    shelves->Show(true);
    // The arrows go before accept because the check for silence has to run before accept starts
    // the same sound.
    endscreens::Click(*shelves->leftButton);
    endscreens::Click(*shelves->rightButton);
    EXPECT_FALSE(Playing("nextPhase"));
    EXPECT_EQ(Haptics(), 2);
    endscreens::Click(*shelves->acceptButton);
    EXPECT_TRUE(Playing("nextPhase"));
    EXPECT_EQ(Haptics(), 3);
    EXPECT_EQ(accepts, 1);
    EXPECT_EQ(lefts, 1);
    EXPECT_EQ(rights, 1);
}

TEST_F(FinishAndShelvesScreenTest, AHideDuringTheFadeInFadesOutFromWhereItWasAndThenDeactivates) {
    // Both screens go through the same interface, and the cast from it to Component is what gives
    // access to the game object.
    for (UI::IScreenElement* screen : std::initializer_list<UI::IScreenElement*>{finish, shelves}) {
        auto& group = *dynamic_cast<engine::Component*>(screen)->gameObject().GetComponent<engine::CanvasGroup>();
        GameObject& object = group.gameObject();
        screen->Show(false);
        // Stops partway through the fade, so alpha is strictly between 0 and 1 when the hide
        // comes.
        world.StepSeconds(0.15);
        float reached = group.alpha();
        EXPECT_GT(reached, 0);
        EXPECT_LT(reached, 1);
        screen->Hide(false);
        // One frame is enough to tell the cases apart: a hide that began from 1 would leave alpha
        // above the value reached.
        world.Step();
        EXPECT_LT(group.alpha(), reached) << "no jump back to 1";
        EXPECT_TRUE(object.activeSelf());
        world.StepSeconds(0.3);
        EXPECT_EQ(group.alpha(), 0);
        EXPECT_FALSE(object.activeSelf());
    }
}

TEST_F(FinishAndShelvesScreenTest, ArrowsScaleWhileTheirObjectsStayActiveAndTheLastCallWins) {
    shelves->Show(true);
    engine::Transform& left = shelves->leftButton->transform();
    engine::Transform& right = shelves->rightButton->transform();
    // Puts the left arrow at zero at once, so the animated show below has a full way to grow.
    shelves->HideLeftButton(true);
    EXPECT_EQ(left.localScale(), engine::Vector3::zero());
    shelves->ShowLeftButton(false);
    shelves->HideRightButton(false);
    world.StepSeconds(0.15);
    EXPECT_GT(left.localScale().x, 0);
    EXPECT_LT(right.localScale().x, 1);
    // Cuts the left arrow's show short after 0.15 s. The right arrow's hide has had 0.5 s in all
    // by the next check.
    shelves->HideLeftButton(false);
    world.StepSeconds(0.35);
    EXPECT_EQ(left.localScale(), engine::Vector3::zero()) << "a show cut short by a hide ends hidden";
    EXPECT_EQ(right.localScale(), engine::Vector3::zero());
    // Hiding an arrow changes only its scale; the object itself is not switched off.
    EXPECT_TRUE(left.gameObject().activeSelf());
    EXPECT_TRUE(right.gameObject().activeSelf());
    shelves->ShowRightButton(true);
    EXPECT_EQ(right.localScale(), engine::Vector3::one());
}

} // namespace

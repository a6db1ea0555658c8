/*
 * Steps foil variants through simulated frames and checks when the tutorial overlay shows, how a
 * chosen egg travels onto the holder, and what End and Clear undo. Moments are measured on the
 * engine clock from Play or End, and the two step helpers stop on either side of a moment, so one
 * expectation serves several frame lengths. The world, the overlay's counters and the saved
 * tutorial flag outlive a single case. Loops therefore reset what they read, then End, Clear and
 * step once before building the next variant.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/interface/VibrationInitiator.h"
#include "game/interface/FoilTutorialScreen.h"
#include "game/phases/foil/FoilVariantFrame.h"
#include "tests/game/phases/foil/FoilVariantFixture.h"

namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;

// A variant whose egg settles eased onto the holder, its angles raised by 30 about y.
class EasedVariant : public FoilVariantFrame {
public:
    // Row is static, so it can be called here, before the base class it feeds has been
    // constructed.
    EasedVariant() : FoilVariantFrame(Row()) {}

    // Starts from a row tied to the foilEggShowed flag and replaces just the egg's arrival.
    // AddAngles makes the end rotation relative: an egg that starts at 10 degrees about y must end
    // at 10 + 30 = 40, which the eased test checks.
    static FoilFrameRow Row() {
        FoilFrameRow row = FoilFrameRow::WithOverlay<FoilTutorialScreen>(&PlayerData::Tutorial::foilEggShowed);
        row.eggMove = FoilFrameRow::EggMove::EasedSettle;
        row.endRotation = FoilFrameRow::EndRotation::AddAngles;
        row.endAngles = {0, 30, 0};
        row.targetEggScale = 0.8f;
        return row;
    }

protected:
    // Stays false because the eased test wires no wrappers; its variant is finished by the test's
    // own End and Clear.
    bool IsCompleted() const override { return false; }
};

// The lifecycle every foil variant shares, seen on the standard variant.
class FoilVariantFrameTest : public foiltest::FoilVariantFixture {
protected:
    // Steps to the first frame whose clock has reached `start` + `seconds`.
    void StepUntil(double start, double seconds) {
        while (engine::Time::timeAsDouble() < start + seconds - 1e-5) world.Step();
    }
    // Steps to the last frame before that one.
    void StepJustBefore(double start, double seconds) {
        while (engine::Time::timeAsDouble() + world.frameTime() < start + seconds - 1e-4) world.Step();
    }
    // End comes first, while the variant still exists to unsubscribe and hide. Clear's destruction
    // takes effect at the end of a frame, so loops step once more before they build the next
    // variant.
    static void Finish(StandartFoilPhase& variant) {
        variant.End();
        variant.Clear();
    }
    // The tweening library's default ease.
};

TEST_F(FoilVariantFrameTest, TheOverlayComesWhenTheCameraArrivesTheFirstTimeAndThreeSecondsLaterAfterThat) {
    struct Case {
        bool showedBefore;
        double frame;
        double showsAt;
    };
    // The camera arrives at 0.9 s, and a returning player waits 3 s more, hence 3.9. A frame of
    // 0.07 does not divide that: after 55 frames the clock is at 3.85 and nothing may show, and
    // the 56th frame, at 3.92, is the first that must.
    for (Case c : {Case{false, 1.0 / 60, 0.9}, Case{false, 0.1, 0.9}, Case{true, 1.0 / 60, 3.9}, Case{true, 0.07, 3.9}}) {
        SCOPED_TRACE(testing::Message() << c.showedBefore << " " << c.frame);
        PlayerData::Instance()->tutorials.EditValue().foilEggShowed = c.showedBefore;
        PlayerData::Instance()->tutorials.Save();
        world.SetFrameTime(c.frame);
        overlay->shows = 0;
        // Cleared after the Save above, so that the count further down sees only saves made while
        // the variant runs.
        world.ClearLog();
        StandartFoilPhase& variant = StartVariant();
        const double start = engine::Time::timeAsDouble();
        StepJustBefore(start, c.showsAt);
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(FoilEggShowed(), c.showedBefore) << "saved only when shown";
        StepUntil(start, c.showsAt);
        EXPECT_TRUE(OverlayShown());
        EXPECT_TRUE(variant.isTutorialActive);
        EXPECT_EQ(nlohmann::json::parse(Stored("tutorials"))["m_Value"]["foilEggShowed"], true);
        EXPECT_EQ(world.CountLog(LogLevel::Info, "Save:  v."), c.showedBefore ? 0 : 1);
        // Long enough to pass 3.9 s in the first-time cases too, so a second show from a later
        // wait would raise the counter.
        world.StepSeconds(4);
        EXPECT_EQ(overlay->shows, 1);
        Finish(variant);
        world.Step();
    }
}

// Silencing the host suppresses the overlay alone: the variant still marks its tutorial active and
// stores the flag. disableUI is global, so it has to be switched back before the test ends.
TEST_F(FoilVariantFrameTest, TheFlagIsSavedEvenWhileTheHostIsSilenced) {
    GameStash::disableUI = true;
    StandartFoilPhase& variant = StartVariant();
    world.StepSeconds(0.95);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(variant.isTutorialActive);
    EXPECT_TRUE(FoilEggShowed());
    GameStash::disableUI = false;
}

TEST_F(FoilVariantFrameTest, ADragReleasedAtTwoSecondsMovesTheShowToFiveATapLeavesTheFirstStanding) {
    struct Case {
        const char* name;
        bool drag;
        double showsAt;
    };
    // The camera's wait runs from 0.9 to 3.9 s, and the touch-up at 2.0 starts another that ends
    // at 5.0. A drag stops the first, leaving 5.0. A tap does not, so the overlay shows at 3.9 and
    // the second wait changes nothing when it ends.
    for (Case c : {Case{"drag", true, 5.0}, Case{"tap", false, 3.9}}) {
        for (double frame : {1.0 / 60, 0.04}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << frame);
            MarkFoilEggShowed();
            world.SetFrameTime(frame);
            overlay->shows = 0;
            StandartFoilPhase& variant = StartVariant();
            const double start = engine::Time::timeAsDouble();
            StepUntil(start, 2.0);
            Down();
            if (c.drag) Drag(-10);
            Up();
            StepJustBefore(start, c.showsAt);
            EXPECT_FALSE(OverlayShown());
            StepUntil(start, c.showsAt);
            EXPECT_TRUE(OverlayShown());
            world.StepSeconds(2);
            EXPECT_EQ(overlay->shows, 1) << "the tap's own wait finds it showing";
            Finish(variant);
            world.Step();
        }
    }
}

// Three waits overlap here: the camera's until 3.9 s and the taps' until 4.0 and 4.5. The variant
// remembers the latest one, and a drag can stop that one alone, so the wait ending at 4.0 brings
// the overlay back after the drag has hidden it.
TEST_F(FoilVariantFrameTest, AnUpReplacesTheRememberedWaitButTheOlderOneStillShows) {
    MarkFoilEggShowed();
    StandartFoilPhase& variant = StartVariant();
    const double start = engine::Time::timeAsDouble();
    StepUntil(start, 1.0);
    Tap(); // waits until 4.0
    StepUntil(start, 1.5);
    Tap(); // until 4.5, the remembered one
    StepUntil(start, 3.95);
    ASSERT_EQ(overlay->shows, 1) << "the camera's wait";
    Down();
    Drag(-10); // hides and stops the 4.5 s wait only
    EXPECT_FALSE(variant.isTutorialActive);
    StepUntil(start, 4.05);
    EXPECT_EQ(overlay->shows, 2) << "the 4.0 s wait was kept";
    StepUntil(start, 4.6);
    EXPECT_EQ(overlay->shows, 2);
}

TEST_F(FoilVariantFrameTest, NoOverlayOnceCompleteOrEndedOrBeforeTheCameraArrives) {
    struct Case {
        const char* name;
        bool showedBefore;
        double at;
        bool complete;
        bool clear;
    };
    // Times count from Play. 0.5 s lies before the camera's arrival at 0.9, and 3.5 lies inside
    // its wait, which ends at 3.9. The completing case has time to spare: two swipes of about 0.9
    // s from 1.0 on are over by about 2.8.
    const Case cases[] = {
        {"completed before the wait ends", true, 1.0, true, false},
        // The tap's wait is the remembered one; the camera's, ending at 3.9 s, is not stopped.
        {"ended while an older wait runs", true, 3.5, false, false},
        {"ended before the camera arrives", false, 0.5, false, false},
        {"cleared before the camera arrives", false, 0.5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData::Instance()->tutorials.EditValue().foilEggShowed = c.showedBefore;
        PlayerData::Instance()->tutorials.Save();
        overlay->shows = 0;
        StandartFoilPhase& variant = StartVariant();
        const double start = engine::Time::timeAsDouble();
        if (c.showedBefore) {
            StepUntil(start, 1.0);
            Tap();
        }
        StepUntil(start, c.at);
        if (c.complete) {
            // The first swipe peels the front pack and flips the holder, the second peels the back
            // pack; completion needs both.
            Swipe();
            Swipe();
            ASSERT_TRUE(variant.isCompelted);
            Tap(); // a touch-up after completion starts a wait that shows nothing
        } else {
            const int hides = overlay->hides;
            variant.End();
            EXPECT_EQ(overlay->hides, hides + 1) << "forced, though not showing";
            if (c.clear) variant.Clear();
        }
        // Outlasts the waits started above, including the one from the tap after completion.
        world.StepSeconds(6);
        EXPECT_EQ(overlay->shows, 0);
        EXPECT_EQ(FoilEggShowed(), c.showedBefore);
        // The cleared case must not be ended and cleared again. The other ended cases get a second
        // End here, which the variant has to tolerate.
        if (!c.clear) Finish(variant);
        world.Step();
    }
}

TEST_F(FoilVariantFrameTest, EndForceHidesTheOverlayDropsTheTouchesAndHidesHolderAtOnceAndVariantASecondLater) {
    for (double frame : {1.0 / 60, 0.1}) {
        SCOPED_TRACE(frame);
        world.SetFrameTime(frame);
        // The previous round showed the overlay and so set the flag. Without this reset the second
        // round would wait until 3.9 s and the tutorial would not be active after one second.
        PlayerData::Instance()->tutorials.EditValue().foilEggShowed = false;
        StandartFoilPhase& variant = StartVariant();
        world.StepSeconds(1);
        ASSERT_TRUE(variant.isTutorialActive);
        variant.End();
        EXPECT_FALSE(variant.isTutorialActive);
        EXPECT_FALSE(variant.eggSpot->gameObject().activeSelf());
        EXPECT_TRUE(variant.gameObject().activeSelf());
        EXPECT_EQ(VibrationInitiator::Instance()->CurrentQuickVibratePallete()->vibrationPalleteType,
                  VibrationInitiator::VibrationPalleteType::Default);
        Down();
        // On a subscribed variant this drag would raise the front wrappers' target time, so a
        // target still at 0 shows that End has dropped the touch handlers.
        Drag(-500);
        EXPECT_EQ(variant.foilPairs[0].foilPair[0]->TargetAnimationTime(), 0) << "no longer subscribed";
        const double start = engine::Time::timeAsDouble();
        StepJustBefore(start, 1);
        EXPECT_TRUE(variant.gameObject().activeSelf());
        StepUntil(start, 1);
        EXPECT_FALSE(variant.gameObject().activeSelf());
        variant.Clear();
        world.Step();
        world.SetFrameTime(1.0 / 60);
    }
}

TEST_F(FoilVariantFrameTest, TheChosenEggSpinsOnceSettlesUnderTheHolderAndGivesWayToTheEggParts) {
    for (double frame : {1.0 / 60, 0.05}) {
        SCOPED_TRACE(frame);
        world.SetFrameTime(frame);
        engine::GameObject& egg = StashEgg({2, 1, 0});
        engine::Transform& body = *egg.transform().GetChild(0);
        StandartFoilPhase& variant = CreateVariant();
        variant.eggSpot->SetPosition({0, 0.5f, 0});
        variant.Initialize(record);
        EXPECT_FALSE(variant.eggParts[0]->activeSelf()) << "hidden from the start: the chosen egg is coming";
        variant.Play();
        EXPECT_FALSE(variant.eggParts[0]->activeSelf());
        // The egg is reparented before it moves. Its world pose has to survive that, or it would
        // jump to the holder in the first frame.
        EXPECT_EQ(egg.transform().parent(), variant.eggSpot.get());
        EXPECT_LT(Vector3::Distance(egg.transform().position(), {2, 1, 0}), 1e-4f) << "the world pose is kept";
        EXPECT_EQ(egg.GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial(), authored)
            << "it wears the first wrapper's material";
        const double start = engine::Time::timeAsDouble();
        for (double at : {0.25, 0.5, 0.75}) {
            StepUntil(start, at);
            // Taken from the clock rather than from the nominal moment, since a frame may land
            // slightly past it. The turn is linear, 360 degrees in one second, so 0.25 s gives 90.
            const float t = static_cast<float>(engine::Time::timeAsDouble() - start);
            const float turned = 360 * t;
            EXPECT_LT(Quaternion::Angle(body.localRotation(), Quaternion::Euler(0, 0, turned)), 0.5f) << at;
            EXPECT_TRUE(egg.activeSelf());
        }
        StepUntil(start, 1);
        EXPECT_LT(Quaternion::Angle(body.localRotation(), Quaternion::identity()), 1e-3f) << "one full turn";
        EXPECT_FALSE(egg.activeSelf());
        EXPECT_TRUE(variant.eggParts[0]->activeSelf());
        EXPECT_LT(Vector3::Distance(egg.transform().localPosition(), Vector3::zero()), 1e-5f);
        EXPECT_LT(Vector3::Distance(egg.transform().localScale(), Vector3::one() * 1.39f), 1e-5f);
        EXPECT_LT(Quaternion::Angle(egg.transform().rotation(), Quaternion::Euler(-90, 0, 0)), 1e-2f);
        // The reference turns null once its object is destroyed. The egg is by now a child of the
        // holder, so clearing the variant takes it along, at the end of the next step.
        engine::Ref<engine::GameObject> kept = &egg;
        Finish(variant);
        world.Step();
        EXPECT_FALSE(kept) << "gone with the variant";
    }
}

TEST_F(FoilVariantFrameTest, TheEasedFormStraightensTheBodyThenSettlesTheEggInNineTenths) {
    for (double frame : {1.0 / 60, 0.05}) {
        SCOPED_TRACE(frame);
        world.SetFrameTime(frame);
        engine::GameObject& egg = StashEgg({2, 1, 0});
        egg.transform().SetRotation(Quaternion::Euler(0, 10, 0));
        engine::Transform& body = *egg.transform().GetChild(0);
        // The body starts raised and tilted so that straightening it is a visible change; it has
        // to be done by 0.25 s, well before the egg itself settles at 0.9.
        body.SetLocalPosition({0, 0.3f, 0});
        body.SetLocalRotation(Quaternion::Euler(0, 0, 40));
        // Assembled by hand because the fixture's CreateVariant makes the standard type. A holder
        // and one egg part are enough for the arrival.
        engine::GameObject& root = engine::GameObject::Create("EasedVariant");
        auto& variant = root.AddComponent<EasedVariant>();
        engine::GameObject& spot = engine::GameObject::Create("eggSpot");
        spot.transform().SetParent(&root.transform(), false);
        variant.eggSpot = &spot.transform();
        engine::GameObject& part = engine::GameObject::Create("eggPart");
        part.transform().SetParent(&spot.transform(), false);
        variant.eggParts = {&part};
        variant.Initialize(record);
        variant.Play();
        EXPECT_FALSE(part.activeSelf());
        EXPECT_EQ(egg.transform().parent(), &spot.transform());
        const double start = engine::Time::timeAsDouble();
        StepUntil(start, 0.25);
        EXPECT_LT(Vector3::Distance(body.localPosition(), Vector3::zero()), 1e-5f);
        EXPECT_LT(Quaternion::Angle(body.localRotation(), Quaternion::identity()), 1e-2f);
        EXPECT_TRUE(egg.activeSelf());
        StepJustBefore(start, 0.9);
        EXPECT_TRUE(egg.activeSelf());
        EXPECT_FALSE(part.activeSelf());
        StepUntil(start, 0.9);
        EXPECT_FALSE(egg.activeSelf());
        EXPECT_TRUE(part.activeSelf());
        EXPECT_LT(Vector3::Distance(egg.transform().localScale(), Vector3::one() * 0.8f), 1e-5f);
        // The starting 10 degrees about y plus the row's 30. The holder is unrotated, so local and
        // world angles agree.
        EXPECT_LT(Quaternion::Angle(egg.transform().localRotation(), Quaternion::Euler(0, 40, 0)), 1e-2f);
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(FoilVariantFrameTest, WithoutAChosenEggTheEggPartsStayAsAuthored) {
    StandartFoilPhase& variant = StartVariant();
    EXPECT_TRUE(variant.eggParts[0]->activeSelf());
    world.StepSeconds(1.2);
    EXPECT_TRUE(variant.eggParts[0]->activeSelf());
    // A chosen egg would have been added as a fifth child.
    EXPECT_EQ(variant.eggSpot->childCount(), 4) << "two packs, the chocolate egg's place and the egg part";
}

TEST_F(FoilVariantFrameTest, TouchesBeforeTheCameraArrivesAreHandledAndTheDecisionStillWaitsForIt) {
    StandartFoilPhase& variant = StartVariant();
    world.Step();
    Down();
    Drag(-100);
    EXPECT_GT(variant.foilPairs[0].foilPair[0]->TargetAnimationTime(), 0);
    Up();
    // With the single step before it this reaches about 0.82 s, short of the arrival at 0.9, and
    // the next 0.1 s crosses it. The early touch neither shows the overlay nor delays it.
    world.StepSeconds(0.8);
    EXPECT_FALSE(OverlayShown());
    world.StepSeconds(0.1);
    EXPECT_TRUE(OverlayShown()) << "first play: shown on arrival";
}

} // namespace

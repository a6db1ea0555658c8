/*
 * Plays finger presses, moves and releases into the running phase and checks which place catches
 * the toy, which events are raised and how long the toy's moves take. Begin has to run before a
 * test uses the toy or the places, and anything the phase reads at its start has to be set before
 * that. Events are gathered in the fixture's record, which the tests compare with the state of the
 * dragger, the toy and the places. The timing tests repeat at four frame lengths, and their
 * tolerances grow with the frame.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/time/Time.h"
#include "tests/game/phases/location/LocationPhaseFixture.h"

namespace locationtest {
namespace {

// A stashed toy of a Beach set, the phase playing, the toy on its stand and the room in place.
class ObjectDraggerTest : public LocationPhaseFixture {
protected:
    // Prepares everything but does not start the phase, so that a test or a derived fixture can
    // still change the rooms or the frame time before Begin.
    ObjectDraggerTest() {
        ChooseSet(Beach);
        StashToy();
        Listen();
    }
    void Begin() {
        StartPhase();
        Settle();
    }
    // A point outside the magnets of the places: dragging here ends a hover, and releasing here
    // sends the toy back to its stand.
    static constexpr engine::Vector3 kFloor{-1.5f, -1, 0};
    double Now() const { return engine::Time::timeAsDouble(); }
};

TEST_F(ObjectDraggerTest, OfTwoFreePlacesHoldingTheTargetTheFirstListedWins) {
    Begin();
    // The centres end up 0.6 apart. The point dragged to is 0.4 from the first and 0.2 from the
    // second, both under the 0.5 radius, so the list order has to decide and not the distance.
    place(1).MagniteCenter().SetPosition(Centre(0) + engine::Vector3(0.6f, 0, 0));
    // Nearer the second place's centre, inside both spheres.
    GripAndDragTo(Centre(0) + engine::Vector3(0.4f, 0, 0));
    EXPECT_EQ(heard.lastAim, &place(0));
    EXPECT_EQ(dragger->magniteSpot.get(), &place(0));
    EXPECT_EQ(heard.inAim, 1);
}

TEST_F(ObjectDraggerTest, AUsedPlaceIsPassedOverForTheNextFreeOne) {
    Begin();
    place(1).MagniteCenter().SetPosition(Centre(0) + engine::Vector3(0.6f, 0, 0));
    // The same layout as in the test above, where the first place wins. Marking it used is the one
    // difference, so it alone moves the hover to the second.
    place(0).SetAsUsed();
    GripAndDragTo(Centre(0) + engine::Vector3(0.4f, 0, 0));
    EXPECT_EQ(heard.lastAim, &place(1));
}

// The magnet sphere includes its surface, to the last bit.
struct EdgeCase {
    const char* name;
    // How many representable float steps the centre is moved outward from a distance of exactly
    // 0.5.
    int bitsBeyond;
    bool hovers;
};

class ObjectDraggerEdgeTest : public ObjectDraggerTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ObjectDraggerEdgeTest, ATargetAtTheMagnetRadiusHoversAndOneBitBeyondDoesNot) {
    Begin();
    // The toy is first held where nothing hovers. From here on the magnet is brought to the drag
    // target and the finger stays still, so the target's position keeps its exact bits.
    GripAndDragTo(Centre(1) + engine::Vector3(1.4f, 0.1f, 0));
    ASSERT_EQ(heard.inAim, 0);
    const engine::Vector3 target = DragTarget();
    engine::Transform& centre = place(1).MagniteCenter();
    // Detached with its world pose kept, so that the position set below is not rounded on its way
    // through a parent's transform.
    centre.SetParent(nullptr, true);
    // Adding 0.5 to the target can round to a distance slightly off. The loop moves x by one float
    // at a time, inward when too far and outward when too near, for at most 16 steps until the
    // distance is exactly 0.5.
    engine::Vector3 at = target + engine::Vector3(0.5f, 0, 0);
    for (int i = 0; i < 16 && engine::Vector3::Distance(at, target) != 0.5f; ++i)
        at.x = std::nextafter(at.x, engine::Vector3::Distance(at, target) > 0.5f ? -1e9f : 1e9f);
    ASSERT_EQ(engine::Vector3::Distance(at, target), 0.5f);
    for (int i = 0; i < GetParam().bitsBeyond; ++i) at.x = std::nextafter(at.x, 1e9f);
    centre.SetPosition(at);
    // Measured again from the transform, since the case means nothing unless the stored position
    // kept the exact distance.
    if (GetParam().bitsBeyond == 0) ASSERT_EQ(engine::Vector3::Distance(centre.position(), target), 0.5f);
    else ASSERT_GT(engine::Vector3::Distance(centre.position(), target), 0.5f);
    // One physics step is enough for the dragger to test the moved magnet, though the finger has
    // not moved.
    Physics();
    EXPECT_EQ(heard.inAim, GetParam().hovers ? 1 : 0);
    EXPECT_EQ(dragger->wasInMagnite, GetParam().hovers);
}

INSTANTIATE_TEST_SUITE_P(Edges, ObjectDraggerEdgeTest,
                         ::testing::Values(EdgeCase{"exactly", 0, true}, EdgeCase{"beyond", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectDraggerTest, HoveringTheSamePlaceAgainRestartsNothing) {
    Begin();
    GripAndDragTo(Centre(0));
    ASSERT_EQ(heard.inAim, 1);
    const double hoverAt = heard.inAimAt;
    // The finger wanders inside the place until the hover tween's end.
    int frame = 0;
    while (Now() < hoverAt + LocationModel::kAimMoveDuration - 1e-6) {
        // The x offset cycles through 0, 0.05, 0.1, 0.15 and 0.2 with y at 0.1, so the finger is
        // never more than about 0.22 from the centre and stays well inside the 0.5 radius.
        Move(Centre(0) + engine::Vector3(0.05f * static_cast<float>(frame++ % 5), 0.1f, 0));
        world.Step();
    }
    EXPECT_EQ(heard.inAim, 1);
    EXPECT_TRUE(Near(toyModel().transform().position(), place(0).AimPoint().position()))
        << "a restarted tween would still be on its way";
    EXPECT_TRUE(SameRotation(toyModel().transform().rotation(), place(0).AimPoint().rotation()));
}

TEST_F(ObjectDraggerTest, APressThatMissesTheToyHoldsNothing) {
    Begin();
    Down(kFloor);
    world.Step();
    // The press had to hit the toy. Sliding onto a place afterwards neither grips the toy nor
    // starts a hover.
    Move(Centre(0));
    Physics();
    EXPECT_EQ(dragger->modelInGripp.get(), nullptr);
    EXPECT_EQ(heard.gripped, 0);
    EXPECT_EQ(heard.inAim, 0);
    EXPECT_TRUE(Near(toyModel().transform().position(), kStand));
}

TEST_F(ObjectDraggerTest, GrippingPutsTheToyOnIgnoreRaycastAndReleasingOnDefault) {
    Begin();
    GripAndDragTo(kFloor);
    EXPECT_EQ(toyModel().gameObject().layer(), engine::Layers::IgnoreRaycast);
    EXPECT_TRUE(toyModel().IsInGrip());
    EXPECT_EQ(heard.gripped, 1);
    Up(kFloor);
    world.Step();
    EXPECT_EQ(toyModel().gameObject().layer(), engine::Layers::Default);
    EXPECT_FALSE(toyModel().IsInGrip());
    EXPECT_EQ(dragger->modelInGripp.get(), nullptr);
}

TEST_F(ObjectDraggerTest, ReGrippingThePlacedToyHidesNextAndFreesItsPlaceAtTheFirstFollowStep) {
    Begin();
    LandOn(0);
    ASSERT_TRUE(NextShown());
    ASSERT_TRUE(place(0).IsUsed());
    // Cleared so that the trigger seen below can only come from the place being freed.
    place(0).animator->ResetTrigger("show");

    Down(toyModel().transform().position());
    world.Step();
    ASSERT_TRUE(toyModel().IsInGrip());
    EXPECT_FALSE(NextShown());
    EXPECT_EQ(toyModel().transform().parent(), nullptr) << "held free of the room";
    // The finger stays on the place: the first step frees it, the next hovers it again.
    Physics();
    EXPECT_FALSE(place(0).IsUsed());
    EXPECT_TRUE(Trigger(*place(0).animator, "show"));
    // The first hover came from LandOn, the second from this grip.
    EXPECT_EQ(heard.inAim, 2);
    EXPECT_EQ(heard.lastAim, &place(0));
    EXPECT_EQ(dragger->magniteSpot.get(), &place(0));
}

TEST_F(ObjectDraggerTest, APressDuringTheLandingGripsNothing) {
    Begin();
    ReleaseOver(2);
    // The press has to fall inside the short landing, so this confirms that the toy is still on
    // its way.
    ASSERT_TRUE(toyModel().IsMagnitingToLink());
    Down(toyModel().transform().position());
    world.Step();
    EXPECT_FALSE(toyModel().IsInGrip());
    EXPECT_EQ(dragger->modelInGripp.get(), nullptr);
    // The one grip counted is the drag that brought the toy here.
    EXPECT_EQ(heard.gripped, 1);
    Up(toyModel().transform().position());
    // Twice the tenth of a second a landing takes, so the refused press is shown not to have
    // stopped it.
    world.StepSeconds(0.2);
    EXPECT_EQ(heard.placed, 1);
    EXPECT_EQ(toyModel().transform().parent(), &place(2).transform());
    EXPECT_TRUE(NextShown());
}

// The place's number is its index among the room's active places.
struct NumberCase {
    const char* name;
    std::vector<int> inactive;
    // Counts the inactive places too, while the expected number counts only the active ones: of
    // three places with place 1 inactive, place 2 gets number 1.
    int target;
    int number;
};

class SpotNumberTest : public ObjectDraggerTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(SpotNumberTest, TheToyRemembersTheIndexOfThePlaceItLandedIn) {
    // The room list has to be replaced before Begin starts the phase with it.
    rows = {LocationItem{Beach, RoomTemplate("Beach room", {3, GetParam().inactive})}};
    Begin();
    LandOn(GetParam().target);
    EXPECT_EQ(heard.placed, 1);
    EXPECT_EQ(toyModel().SpotNumber(), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Places, SpotNumberTest,
                         ::testing::Values(NumberCase{"first", {}, 0, 0}, NumberCase{"last", {}, 2, 2},
                                           NumberCase{"afterAnInactivePlace", {1}, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FrameCase {
    const char* name;
    double frame;
};

class ObjectDraggerFrameTest : public ObjectDraggerTest, public ::testing::WithParamInterface<FrameCase> {
protected:
    // Runs after the base constructor and before the test body, so the phase starts with this
    // frame length already set.
    ObjectDraggerFrameTest() { world.SetFrameTime(GetParam().frame); }
    double frame() const { return GetParam().frame; }
    // Done in the first frame whose clock reached the end.
    void ExpectTookAbout(double elapsed, double duration) const {
        // A move can only be seen to end on a frame, so it may be late by less than one frame.
        // With 0.1 s frames and a duration of 0.4 s, about 0.4 up to just under 0.5 passes.
        EXPECT_GE(elapsed, duration - 1e-4);
        EXPECT_LT(elapsed, duration + frame() - 1e-6);
    }
};

TEST_P(ObjectDraggerFrameTest, LeavingAHoveredPlaceForTheFloorTurnsBackAndExitsInThatStep) {
    Begin();
    GripAndDragTo(Centre(0));
    world.StepSeconds(0.35);
    ASSERT_EQ(heard.inAim, 1);
    const engine::Vector3 aimed = toyModel().transform().position();
    Move(kFloor);
    while (heard.aimExit == 0 && Now() < 5) world.Step();
    // The loop above gives up at 5 seconds on the clock, so an exit that never comes fails here
    // and does not hang the test.
    ASSERT_EQ(heard.aimExit, 1);
    EXPECT_EQ(heard.lastExit, &place(0));
    EXPECT_FALSE(heard.exitWhileHovering) << "raised by the follow step right after the hover is dropped";
    EXPECT_EQ(dragger->magniteSpot.get(), nullptr);
    EXPECT_FALSE(place(0).IsUsed());
    EXPECT_FALSE(Near(toyModel().transform().position(), aimed, 1e-3f)) << "it follows the finger again";

    // The turn may start in a physics step up to a frame before the frame's clock.
    const double turnEnd = heard.aimExitAt + LocationModel::kAimRotateDuration;
    while (Now() < turnEnd - std::max(2 * frame(), 0.05)) world.Step();
    // The clock was stopped short of the end by two frames or 0.05 s, whichever is more. With 0.1
    // s frames that is 0.2 s; at 144 frames a second two frames are only about 0.014 s, so 0.05 s
    // is used.
    EXPECT_FALSE(SameRotation(toyModel().transform().rotation(), toyModel().startRotation));
    while (Now() < turnEnd + frame() - 1e-6) world.Step();
    EXPECT_TRUE(SameRotation(toyModel().transform().rotation(), toyModel().startRotation));
    EXPECT_EQ(heard.aimExit, 1);
}

TEST_P(ObjectDraggerFrameTest, ReleasingWhileHoveringLandsInATenthWithOneJumpAt85Percent) {
    Begin();
    ReleaseOver(1);
    const double releasedAt = Now();
    EXPECT_TRUE(toyModel().IsMagnitingToLink());
    // The place is taken, the number stored and the layer put back at the release, before the
    // landing ends. The parent, the marker and the next button are checked after it.
    EXPECT_TRUE(place(1).IsUsed());
    EXPECT_EQ(toyModel().SpotNumber(), 1);
    EXPECT_EQ(toyModel().gameObject().layer(), engine::Layers::Default);
    StepWatchingJumps(0.3);

    EXPECT_EQ(heard.placed, 1);
    ExpectTookAbout(heard.placedAt - releasedAt, LocationModel::kLinkDuration);
    ASSERT_EQ(jumpsAt.size(), 1u);
    // Turns the time of the jump into a share of the landing, so it can be compared with the
    // progress constant at each frame length.
    const double jump = (jumpsAt[0] - releasedAt) / LocationModel::kLinkDuration;
    EXPECT_GE(jump, LocationModel::kJumpDownProgress - 1e-3);
    // One frame earlier must lie before 85%, which makes this the first frame past it. At 60
    // frames a second a frame is about 0.167 of the landing: the jump is seen at 1.0, and 0.833 is
    // still below 0.85.
    EXPECT_LT(jump - frame() / LocationModel::kLinkDuration, LocationModel::kJumpDownProgress);
    EXPECT_FALSE(toyModel().IsMagnitingToLink());
    EXPECT_EQ(toyModel().transform().parent(), &place(1).transform());
    EXPECT_TRUE(Near(toyModel().transform().position(), place(1).LinkPoint().position()));
    EXPECT_TRUE(SameRotation(toyModel().transform().rotation(), place(1).LinkPoint().rotation()));
    EXPECT_TRUE(Trigger(*place(1).animator, "hide"));
    EXPECT_TRUE(place(1).isHided);
    EXPECT_TRUE(poof->isPlaying());
    EXPECT_TRUE(Near(poof->transform().position(), toyModel().transform().position()));
    EXPECT_FALSE(select->isPlaying());
    EXPECT_TRUE(NextShown());
}

TEST_P(ObjectDraggerFrameTest, ReleasingOverTheFloorReturnsInFourTenthsAndTheTutorialComes3SecondsLater) {
    Begin();
    GripAndDragTo(kFloor);
    world.StepSeconds(0.2);
    Up(kFloor);
    world.Step();
    const double releasedAt = Now();
    // The return is signalled when the toy sets off, not when it arrives: the event is already
    // counted while IsInReturn still holds.
    ASSERT_EQ(heard.returned, 1);
    EXPECT_EQ(heard.placed, 0);
    EXPECT_TRUE(toyModel().IsInReturn());
    while (toyModel().IsInReturn() && Now() < 5) world.Step();
    ExpectTookAbout(Now() - releasedAt, LocationModel::kReturnDuration);
    EXPECT_TRUE(Near(toyModel().transform().position(), kStand));
    EXPECT_TRUE(SameRotation(toyModel().transform().rotation(), toyModel().startRotation));
    EXPECT_FALSE(NextShown());

    while (world.CountLog(engine::LogLevel::Info, "show") == 0 && Now() < 10) world.Step();
    // The 3 seconds run from the event at the start of the return, so they include the 0.4 s way
    // back and leave about 2.6 s on the stand.
    ExpectTookAbout(Now() - heard.returnedAt, 3.0);
    world.StepSeconds(0.4);
    EXPECT_TRUE(OverlayShown());
}

TEST_P(ObjectDraggerFrameTest, HoveringPlaysTheSelectEffectOnThePlaceAndLeavingShrinksItBack) {
    Begin();
    GripAndDragTo(Centre(2));
    ASSERT_TRUE(select->isPlaying());
    EXPECT_EQ(select->transform().parent(), &place(2).Body());
    EXPECT_TRUE(Near(select->transform().localPosition(), {0, LocationPhase::kSelectFxHeight, 0}));
    Move(kFloor);
    while (heard.aimExit == 0 && Now() < 5) world.Step();
    EXPECT_FALSE(select->isPlaying());
    // The effect stops playing at the exit, but its scale needs this time to get back to 2. The
    // extra frame allows for the end falling between two frames.
    world.StepSeconds(LocationPhase::kSelectFxStopDuration + frame());
    EXPECT_TRUE(Near(select->transform().localScale(), {2, 2, 2}));
}

// The slowest case matters as well: a 0.1 s frame is as long as the whole landing, so the jump and
// the end have to come out right within a single frame.
INSTANTIATE_TEST_SUITE_P(FrameTimes, ObjectDraggerFrameTest,
                         // At 144 several frames of the landing lie past 85%.
                         ::testing::Values(FrameCase{"at144", 1.0 / 144}, FrameCase{"at60", 1.0 / 60},
                                           FrameCase{"at30", 1.0 / 30}, FrameCase{"at10", 0.1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace locationtest

/*
 * Plays the egg choice through simulated pointer input: pressing, dragging and releasing eggs near
 * the zone, then watching what the chooser and the zone do over the following physics steps. The
 * fixture's handlers record each event together with the physics step it came in, which lets tests
 * check order as well as count. Control passes from a pointer call, through a world step that
 * reads it, to the chooser, which grips or frees the egg, and to the zone, which draws it in or
 * pushes it out. Pointer positions and egg positions differ by the grip offset, which several
 * tests subtract themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/interface/SettingsScreen.h"
#include "tests/game/phases/choice/ChoiceFixture.h"

namespace choicetest {
namespace {

using engine::Vector3;

class ItemChooserTest : public ChoiceFixture {
protected:
    // The phase is started and stepped once before the handlers are attached, so the recorded
    // events belong to the test's own input. The egg pointers stay comparable by address, which is
    // how the tests identify who raised what.
    ItemChooserTest() {
        StartPhase();
        world.Step();
        chooser().OnEggStartHold.Add([this](Egg& egg) { holds.push_back(&egg); });
        chooser().OnMouseUp.Add([this](Egg& egg) {
            ups.push_back(&egg);
            upStep = counter->steps;
        });
        chooser().OnDroppedEggSelected.Add([this](Egg& egg) {
            dropped.push_back(&egg);
            droppedStep = counter->steps;
        });
    }

    // The velocity of `egg` right after the chooser's physics step, before the world moves it.
    void WatchVelocity(Egg& egg) {
        watcher = &engine::GameObject::Create("watcher").AddComponent<StepCounter>();
        // The callback keeps a reference to the egg, so the egg must outlive the stepping. Each
        // sample is appended, which makes the last entry the most recent physics step.
        watcher->afterStep = [this, &egg] { velocities.push_back(egg.RigidBody()->velocity()); };
    }

    static bool Near(Vector3 a, Vector3 b, float within = 1e-3f) { return Vector3::Distance(a, b) <= within; }

    std::vector<Egg*> holds, ups, dropped;
    // Minus one means the event has not come yet; otherwise the value is the counter at the latest
    // raise.
    int upStep = -1, droppedStep = -1;
    StepCounter* watcher = nullptr;
    std::vector<Vector3> velocities;
};

TEST_F(ItemChooserTest, APressOnNoEggHoldsNothingAndItsReleaseDoesNothing) {
    Egg& egg = MakeEgg({3, 0, -0.5f});
    Down({-3, 0, 0});
    world.Step();
    EXPECT_EQ(chooser().ChoosedItem(), nullptr);
    DragTo({-2, 1, -0.5f});
    Release({-2, 1, -0.5f});
    world.StepSeconds(0.1);
    EXPECT_TRUE(holds.empty());
    EXPECT_TRUE(ups.empty());
    EXPECT_EQ(chooser().lastChoosedItem.get(), nullptr);
    EXPECT_EQ(VoicesOf(gripClip) + VoicesOf(unGripClip), 0);
    EXPECT_FALSE(egg.IsInGrip());
    EXPECT_TRUE(Near(egg.transform().position(), {3, 0, -0.5f}));
}

TEST_F(ItemChooserTest, AGripMovesTheEggOffTheDragRayAndItsReleaseBack) {
    Egg& egg = MakeEgg({3, 0, -0.5f});
    Grip(egg);
    ASSERT_EQ(holds, std::vector<Egg*>{&egg});
    EXPECT_TRUE(egg.IsInGrip());
    // Moving the held egg to this layer keeps it from blocking the ray that finds the drag
    // position. The release must restore the old layer, or the egg could not be picked up again.
    EXPECT_EQ(egg.gameObject().layer(), engine::Layers::IgnoreRaycast);
    EXPECT_EQ(VoicesOf(gripClip), 1);
    EXPECT_EQ(haptics.playCount(), 1) << "a quick haptic on the grip";
    DragTo({2, 0, -0.5f});
    Release({2, 0, -0.5f});
    EXPECT_FALSE(egg.IsInGrip());
    EXPECT_EQ(egg.gameObject().layer(), engine::Layers::NameToLayer("choose"));
    EXPECT_EQ(VoicesOf(unGripClip), 1);
    EXPECT_EQ(chooser().ChoosedItem(), nullptr);
    // The current egg is cleared on release but the last one is remembered, since a freed egg can
    // still be pulled into the zone afterwards.
    EXPECT_EQ(chooser().lastChoosedItem.get(), &egg);
}

class ItemChooserFrameTest : public ItemChooserTest, public ::testing::WithParamInterface<double> {};

TEST_P(ItemChooserFrameTest, ReleaseOverTheZoneRaisesMouseUpAtOnceAndTheDroppedSelectionAtTheNextPhysicsStep) {
    world.SetFrameTime(GetParam());
    Egg& egg = MakeEgg({3, 2, -0.5f});
    Grip(egg);
    DragTo(kZone);
    EXPECT_EQ(zone().ChoosedItem(), &egg) << "drawn in while the finger is over the zone";
    // Released at the finger position that places the egg on the zone, so no drag step carries it
    // away again.
    Up(kZone - kGripOffset);
    world.Step();
    ASSERT_EQ(ups, std::vector<Egg*>{&egg});
    EXPECT_TRUE(dropped.empty());
    while (dropped.empty() && counter->steps < upStep + 5) world.Step();
    ASSERT_EQ(dropped, std::vector<Egg*>{&egg});
    // Counted in physics steps rather than frames. At 1/144 s several frames pass per 0.02 s step,
    // while a 0.05 s frame holds more than one step, so a frame count would differ between the
    // parameters.
    EXPECT_EQ(droppedStep, upStep + 1);
    world.StepSeconds(0.5);
    EXPECT_EQ(dropped.size(), 1u) << "once for the release";
    EXPECT_TRUE(egg.IsChoosed());
    EXPECT_TRUE(Near(egg.transform().position(), kZone));
}

// The drag follows the finger by clamp01(dt * 17) each physics step, whatever the frame time.
TEST_P(ItemChooserFrameTest, TheDragFollowsTheFingerByAFixedFractionOfEachPhysicsStep) {
    world.SetFrameTime(GetParam());
    Egg& egg = MakeEgg({3, 0, -0.5f});
    Grip(egg);
    // Only the pointer moves here; the egg's target becomes x -3 once the grip offset is added
    // back.
    Move(Vector3(-3, 0, -0.5f) - kGripOffset);
    world.Step();  // the move applies
    const int start = counter->steps;
    const float startX = egg.transform().position().x;
    world.StepSeconds(0.1);
    const int steps = counter->steps - start;
    // With no step at all the formula below would reduce to the start position and prove nothing.
    ASSERT_GT(steps, 0);
    // The gap to -3 shrinks by the same factor each step. With a rate of 17 that factor is 1 -
    // 0.34 = 0.66, so from x 3 one step leads to 0.96 and five steps to about -2.25.
    const float expected = -3 + (startX + 3) * std::pow(1 - 0.02f * Egg::kFollowRate, static_cast<float>(steps));
    EXPECT_NEAR(egg.transform().position().x, expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ItemChooserFrameTest, ::testing::Values(1.0 / 60, 1.0 / 30, 1.0 / 144, 0.05));

TEST_F(ItemChooserTest, AThrownEggThatPassesWithinReachIsPulledInAndChosenOnce) {
    Egg& egg = MakeEgg({2.6f, 2, -0.5f});
    Grip(egg);
    DragTo({2.4f, 2, -0.5f});
    Release({2.4f, 2, -0.5f});
    // Confirms that the egg was let go out of reach, so the pull checked later can only come from
    // its flight.
    ASSERT_FALSE(zone().CheckForChoose(egg.transform().position(), ItemChooser::kDroppedReach));
    // Replaces the speed left by the release, so the flight does not depend on the last drag step.
    egg.RigidBody()->SetVelocity({-4, 0, 0});
    world.StepSeconds(1);
    ASSERT_EQ(dropped, std::vector<Egg*>{&egg});
    EXPECT_EQ(zone().ChoosedItem(), &egg);
    EXPECT_TRUE(egg.IsChoosed());
    EXPECT_TRUE(egg.RigidBody()->isKinematic());
    EXPECT_TRUE(Near(egg.transform().position(), kZone));
    EXPECT_NEAR(egg.body->localScale().x, Egg::kChoosedScale, 1e-3f);
}

// A distance from the zone along x at which the egg is let go, and whether it should be drawn in.
// The values 1.46 and 1.49 close in on the limit from both sides.
struct ReachCase {
    float distance;
    bool pulled;
};

class ItemChooserReachTest : public ItemChooserTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ItemChooserReachTest, AReleasedEggIsPulledInOnlyWithinTheRadiusAndTheReach) {
    const Vector3 rest = kZone + Vector3(GetParam().distance, 0, 0);
    Egg& egg = MakeEgg({2.6f, 2, -0.5f});
    Grip(egg);
    ASSERT_TRUE(egg.IsInGrip());
    // The nearest cases lie only 0.03 apart, so the egg must have settled on its resting point
    // before the release; a remaining gap would blur the limit.
    DragTo(rest, 1.5);
    Release(rest);
    world.StepSeconds(0.3);
    EXPECT_EQ(dropped.size(), GetParam().pulled ? 1u : 0u);
    EXPECT_EQ(egg.IsChoosed(), GetParam().pulled);
}

INSTANTIATE_TEST_SUITE_P(Distances, ItemChooserReachTest,
                         ::testing::Values(ReachCase{1.46f, true}, ReachCase{1.49f, false}, ReachCase{2.5f, false}));

TEST_F(ItemChooserTest, ASecondEggDraggedInPunchesTheFirstOutWith65) {
    Egg& first = MakeEgg({3, 2, -0.5f}, {}, "first");
    Egg& second = MakeEgg({-3, 2, -0.5f}, {}, "second");
    DropIntoZone(first);
    ASSERT_EQ(zone().ChoosedItem(), &first);
    Grip(second);
    // Attached only once the first egg sits in the zone, so its own way in leaves no samples.
    WatchVelocity(first);
    Move(kZone - kGripOffset);
    while (zone().ChoosedItem() != &second && counter->steps < 200) world.Step();
    ASSERT_EQ(zone().ChoosedItem(), &second);
    EXPECT_FALSE(first.IsChoosed());
    EXPECT_FALSE(first.RigidBody()->isKinematic());
    EXPECT_FALSE(first.collider->enabled()) << "off while the punch runs";
    EXPECT_EQ(VoicesOf(punchClip), 1);
    ASSERT_FALSE(velocities.empty());
    // The loop stops in the step in which the second egg takes the zone, so the newest sample
    // holds the punch before later motion changes it.
    const Vector3 punch = velocities.back();
    EXPECT_NEAR(punch.y, 65, 1e-2f);
    EXPECT_NEAR(punch.z, 65, 1e-2f);
    EXPECT_LE(std::abs(punch.x), 20.01f);
    // Being pushed out also undoes the model swap that came with being chosen.
    EXPECT_TRUE(first.optimizedModel->activeSelf());
    EXPECT_FALSE(first.originalModel->activeSelf());
}

TEST_F(ItemChooserTest, AnEggRollingIntoTheTriggerUnaskedIsPunchedWith30) {
    Egg& egg = MakeEgg({2, 2, -0.5f});
    WatchVelocity(egg);
    // Not released by the player: no pull, only the trigger.
    egg.RigidBody()->SetVelocity({-3, 0, 0});
    // A rolling egg has no upward speed to speak of, so the first positive value marks the punch
    // and ends the loop.
    float peak = 0;
    for (int i = 0; i < 60 && peak == 0; ++i) {
        world.Step();
        for (const Vector3& v : velocities) peak = std::max(peak, v.y);
    }
    // One more step picks up a punch that had not fully reached the sample when the loop ended.
    // The tolerance of 0.5 leaves room for what the simulation changes before the sample is taken.
    world.Step();
    for (const Vector3& v : velocities) peak = std::max(peak, v.y);
    EXPECT_NEAR(peak, 30, 0.5f);
    EXPECT_EQ(zone().ChoosedItem(), nullptr);
    EXPECT_FALSE(egg.IsChoosed());
}

class ItemChooserDragOutTest : public ItemChooserTest, public ::testing::WithParamInterface<double> {};

TEST_P(ItemChooserDragOutTest, DraggingTheChosenEggOutFreesTheZoneWithoutAPunchAndRestoresItsScaleIn015s) {
    world.SetFrameTime(GetParam());
    Egg& egg = MakeEgg({3, 2, -0.5f});
    DropIntoZone(egg);
    // Lets the body reach its full chosen scale first, so the shrink is timed from its largest
    // size.
    world.StepSeconds(1);
    ASSERT_NEAR(egg.body->localScale().x, Egg::kChoosedScale, 1e-3f);
    Grip(egg);
    Move(Vector3(3, -1, -0.5f) - kGripOffset);
    double freedAt = -1;
    for (int i = 0; i < 400 && freedAt < 0; ++i) {
        world.Step();
        // The zone empties while the egg is still held, and this moment starts the 0.15 s shrink.
        if (!zone().ChoosedItem()) freedAt = engine::Time::timeAsDouble();
    }
    ASSERT_GE(freedAt, 0);
    EXPECT_FALSE(egg.IsChoosed());
    // An enabled collider, no running punch and no punch sound together show that the egg left by
    // the drag and was not knocked out.
    EXPECT_TRUE(egg.collider->enabled());
    EXPECT_FALSE(egg.punchCor.IsRunning());
    EXPECT_EQ(VoicesOf(punchClip), 0);
    EXPECT_GT(egg.body->localScale().x, 1.01f) << "still shrinking";
    // Every frame before the deadline must still show a body above normal size. At 1/60 s that is
    // nine frames; at 1/24 s the deadline falls between the third and fourth, and the fourth must
    // already show 1.
    while (engine::Time::timeAsDouble() < freedAt + 0.15 - 1e-6) {
        EXPECT_GT(egg.body->localScale().x, 1.0f);
        world.Step();
    }
    EXPECT_NEAR(egg.body->localScale().x, 1, 1e-4f);
    // One frame more shows that the scale stays at 1 and does not run past it.
    world.Step();
    EXPECT_NEAR(egg.body->localScale().x, 1, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ItemChooserDragOutTest, ::testing::Values(1.0 / 60, 1.0 / 24));

TEST_F(ItemChooserTest, WhileTheSettingsPanelIsOpenPressesAndReleasesAreIgnored) {
    Egg& egg = MakeEgg({3, 0, -0.5f});
    UI::SettingsScreen::isActive = true;
    // This call goes through the usual press, which the open panel makes the chooser ignore.
    Grip(egg);
    EXPECT_TRUE(holds.empty());
    EXPECT_FALSE(egg.IsInGrip());
    Release(egg.transform().position() + kGripOffset);

    UI::SettingsScreen::isActive = false;
    Grip(egg);
    ASSERT_TRUE(egg.IsInGrip());
    UI::SettingsScreen::isActive = true;
    Release({3, 0, -0.5f});
    EXPECT_TRUE(ups.empty());
    // Because the release is skipped rather than postponed, the egg is still held and remains the
    // chooser's current one.
    EXPECT_TRUE(egg.IsInGrip()) << "the release went unseen";
    EXPECT_EQ(chooser().ChoosedItem(), &egg);
}

TEST_F(ItemChooserTest, OnceCompletedNoPressIsReadButAReleasedEggIsStillPulledIn) {
    Egg& egg = MakeEgg({3, 2, -0.5f});
    Grip(egg);
    DragTo({2.2f, 2, -0.5f}, 1);
    Release({2.2f, 2, -0.5f});
    // Set only after the release, so the first egg is already free and on its way when input is
    // cut off.
    chooser().IsCompleted = true;
    egg.RigidBody()->SetVelocity({-2, 0, 0});
    world.StepSeconds(1);
    EXPECT_EQ(dropped.size(), 1u);
    EXPECT_EQ(zone().ChoosedItem(), &egg);
    Egg& other = MakeEgg({-3, 0, -0.5f}, {}, "other");
    Grip(other);
    EXPECT_FALSE(other.IsInGrip());
    // The single hold is the first egg's grip; the press on the other egg added none.
    EXPECT_EQ(holds.size(), 1u);
}

TEST_F(ItemChooserTest, TheZoneEffectSpeedsUpWhileAnEggSitsInIt) {
    Egg& egg = MakeEgg({3, 2, -0.5f});
    int selects = 0, deselects = 0;
    zone().OnSelectEgg.Add([&selects] { ++selects; });
    zone().OnDeSelectEgg.Add([&deselects] { ++deselects; });
    DropIntoZone(egg);
    world.Step();
    // The effect's top start speed is 1 with an egg inside and 0.3 without, as the second half of
    // the test shows.
    EXPECT_FLOAT_EQ(zone().fx->main().startSpeed.max, 1);
    EXPECT_EQ(selects, 1);
    Grip(egg);
    DragTo({3, -1, -0.5f}, 1);
    EXPECT_FLOAT_EQ(zone().fx->main().startSpeed.max, 0.3f);
    EXPECT_EQ(deselects, 1);
    // Still one select: gripping the egg and dragging it out raises a deselect but does not count
    // as choosing it anew.
    EXPECT_EQ(selects, 1);
}

} // namespace
} // namespace choicetest

/*
 * Checks the holder that spins the shell, the probe that says whether something is in front of it,
 * and the flip that joins them. The probe answers "blocked" until its first test and afterwards
 * repeats the result of the last world step, so tests step the world after a change before they
 * read it. EggFlip asks the probe, marks the first side as done and turns the holder half round.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/phases/crash/EggFlip.h"
#include "game/phases/crash/EggPart.h"
#include "game/phases/crash/EggSpot.h"
#include "game/phases/crash/IntersectSphere.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class EggSpotTest : public ::testing::Test {
protected:
    EggSpotTest() {
        spot = &GameObject::Create("spot").AddComponent<EggSpot>();
        spot->rotationCurve = engine::AnimationCurve::Linear(-1, -90, 1, 90);
    }

    float Yaw() const { return spot->transform().eulerAngles().y; }

    engine::testing::World world;
    EggSpot* spot = nullptr;
};

TEST_F(EggSpotTest, TheSpinFollowsTheCurveTheStrengthAndTheFrameTime) {
    struct Case {
        double frameTime;
        engine::Vector2 step;
        float strength;
        float degrees;
    };
    // The curve gives 90 for a step of 1, so a frame of 1/60 s turns the holder by 1.5 degrees and
    // one of 1/30 s by 3. Half a step at strength 2 comes to 1.5 again, and the vertical part
    // changes nothing. A turn to the left reads as 358.5 because the angle is given within 0..360.
    for (Case c : {Case{1.0 / 60, {1, 0}, 1, 1.5f}, Case{1.0 / 30, {1, 0}, 1, 3}, Case{1.0 / 60, {1, -1}, 1, 1.5f},
                   Case{1.0 / 60, {0.5f, 0}, 2, 1.5f}, Case{1.0 / 60, {-1, 0}, 1, 360 - 1.5f}}) {
        SCOPED_TRACE(c.frameTime);
        spot->transform().SetRotation(engine::Quaternion::identity());
        spot->rotationStrength = c.strength;
        world.SetFrameTime(c.frameTime);
        // Makes the new frame time current before UpdateRotation uses it.
        world.Step();
        spot->UpdateRotation(c.step);
        EXPECT_NEAR(Yaw(), c.degrees, 1e-3f);
    }
}

TEST_F(EggSpotTest, RotateToTurnsTheShortWayAndLeavesATurnedHolderAlone) {
    spot->RotateTo(EggFlip::flippedAngle, EggFlip::flipDuration);
    world.StepSeconds(0.15);
    // Half a turn either way is as short; halfway it is off both ends.
    float halfway = engine::Quaternion::Angle(engine::Quaternion::identity(), spot->transform().rotation());
    EXPECT_GT(halfway, 10);
    EXPECT_LT(halfway, 170);
    // Brings the total to 0.31 s, enough for the turn to finish.
    world.StepSeconds(0.16);
    EXPECT_NEAR(Yaw(), 180, 1e-3f);

    spot->RotateTo(EggFlip::flippedAngle, EggFlip::flipDuration);
    // Checked on each frame, since a needless full turn would end at 180 again and show only on
    // the way.
    for (int frame = 0; frame < 20; ++frame) {
        world.Step();
        EXPECT_NEAR(Yaw(), 180, 1e-3f);
    }
}

// A probe in front of one shell part on the default layer.
class IntersectSphereTest : public ::testing::Test {
protected:
    // Neither object is moved, so the probe and the part overlap at the origin from the start.
    IntersectSphereTest() {
        engine::ConstructionScope scope;
        auto& object = GameObject::Create("part");
        object.AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
        object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        part = &object.AddComponent<EggPart>();
        probe = &GameObject::Create("probe").AddComponent<IntersectSphere>();
        // The mask holds one bit per layer index; only the default layer is set.
        probe->layerMask = 1u << engine::Layers::Default;
    }

    engine::testing::World world;
    EggPart* part = nullptr;
    IntersectSphere* probe = nullptr;
};

TEST_F(IntersectSphereTest, ClearTheFrameAfterItsPartDiesThoughTheMeshIsStillThere) {
    EXPECT_TRUE(probe->IsIntersectSmth()); // before its first test
    world.Step();
    EXPECT_TRUE(probe->IsIntersectSmth());

    part->Kill(false); // stays where it is
    // Still the answer from the last step; the kill alone doesn't refresh it.
    EXPECT_TRUE(probe->IsIntersectSmth());
    world.Step();
    EXPECT_FALSE(probe->IsIntersectSmth());
}

TEST_F(IntersectSphereTest, TriggersAndOtherLayersDoNotCount) {
    part->meshCollider->SetIsTrigger(true);
    world.Step();
    EXPECT_FALSE(probe->IsIntersectSmth());

    // Undone before the layer changes, so the second result can only come from the layer.
    part->meshCollider->SetIsTrigger(false);
    part->gameObject().SetLayer(engine::Layers::UI);
    world.Step();
    EXPECT_FALSE(probe->IsIntersectSmth());
}

TEST_F(IntersectSphereTest, TheFlipHappensOnceWhenTheFrontIsClear) {
    GameObject& holder = GameObject::Create("holder");
    EggSpot& spot = holder.AddComponent<EggSpot>();
    bool isFirstSide = true;
    EXPECT_FALSE(EggFlip::ShouldFlip(isFirstSide, *probe)); // untested probe: no flip
    world.Step();
    EXPECT_FALSE(EggFlip::ShouldFlip(isFirstSide, *probe));

    part->Kill(false);
    world.Step();
    // ShouldFlip clears the flag itself when it says yes. That is why the last call says no
    // although the front is still clear.
    ASSERT_TRUE(EggFlip::ShouldFlip(isFirstSide, *probe));
    EXPECT_FALSE(isFirstSide);
    EggFlip::Flip(spot);
    world.StepSeconds(0.31);
    EXPECT_NEAR(holder.transform().eulerAngles().y, 180, 1e-3f);
    EXPECT_FALSE(EggFlip::ShouldFlip(isFirstSide, *probe));
}

} // namespace

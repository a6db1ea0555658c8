/*
 * Checks how the crash hammer aims, swings, strikes and rests, and how its voxel twin differs.
 * Holding it over a part starts a swing that climbs for 0.2 s; the blow at the top kills the part
 * and starts a rest of 1 s, in which a part coming under the ray is crushed without a swing. Drags
 * move the tool within its limits, and taps, tested with a camera and a wall, send it to the point
 * that was hit. Most tests advance the world until a part dies and compare the time taken, the
 * haptics recorded and the state of the swing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/Eye.h"
#include "game/core/PlayerData.h"
#include "game/interface/VibrationInitiator.h"
#include "game/phases/crash/EggPart.h"
#include "game/phases/crash/Hammer.h"
#include "game/phases/crash/VoxelHammer.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A hammer at the origin of its container, its ray along +Z, haptics switched on, and parts
// placed on demand in front of it (or parked far off the ray).
class HammerTest : public gametest::GameTest {
protected:
    // Reset hands back a recording backend, so each test counts haptics from zero. The initiator
    // and the player's setting are both switched on, so that a blow's haptic gets as far as the
    // recorder.
    HammerTest() : haptics(engine::Haptics::Reset()) {
        auto& vibration = GameObject::Create("Vibration").AddComponent<VibrationInitiator>();
        vibration.isActive = true;
        PlayerData::Instance()->settings.EditValue().isVibrationEnable = true;
        PlayerData::Instance()->settings.Save();

        container = &GameObject::Create("container").transform();
        engine::ConstructionScope scope;
        auto& tool = GameObject::Create("hammer");
        tool.transform().SetParent(container, false);
        auto& body = GameObject::Create("body");
        body.transform().SetParent(&tool.transform(), false);
        hammer = &tool.AddComponent<Hammer>();
        hammer->body = &body.transform();
        hammer->hitMask = engine::Physics::DefaultRaycastLayers;
        hitFx = &Effect("hitFx");
        hammer->hitFx = hitFx;
    }
    ~HammerTest() override { engine::Haptics::Reset(); }

    // The effect doesn't play on its own, so finding it playing means that a hit started it.
    static engine::ParticleSystem& Effect(const char* name) {
        engine::ConstructionScope scope;
        auto& fx = GameObject::Create(name).AddComponent<engine::ParticleSystem>();
        fx.main().playOnAwake = false;
        return fx;
    }

    EggPart& Part(const char* name, Vector3 position) {
        engine::ConstructionScope scope;
        auto& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        // At 0.2 deep the near face lies 0.1 in front of the position: a part at z = 2 is met by
        // the ray at 1.9.
        object.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.2f});
        object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        return object.AddComponent<EggPart>();
    }

    static void MoveOntoRay(EggPart& part, float z) { part.transform().SetPosition({0, 0, z}); }

    // Steps until the part dies; the seconds that took, or none within `limit`.
    std::optional<double> StepUntilKilled(const EggPart& part, double limit) {
        double start = engine::Time::timeAsDouble();
        while (engine::Time::timeAsDouble() - start < limit) {
            // Read before the step, because the blow inside the step resets the swing. After a
            // kill this holds the value that the previous frame showed.
            lastFrameAnimationTime = hammer->AnimationTime();
            world.Step();
            if (part.IsKilled()) return engine::Time::timeAsDouble() - start;
        }
        return std::nullopt;
    }

    size_t Haptics() const { return haptics.played().size(); }

    engine::RecordingHapticsBackend& haptics;
    engine::Transform* container = nullptr;
    Hammer* hammer = nullptr;
    engine::ParticleSystem* hitFx = nullptr;
    float lastFrameAnimationTime = 0;
};

TEST_F(HammerTest, ADragAimsAHundredPixelsAUnitAndFollowsByTheFrameTime) {
    struct Case {
        float xBorder;
        double frameTime;
        Vector2 delta;
        float expectedX;
    };
    // 100 pixels aim one unit away, the aim is cut to xBorder, and a frame covers the frame time's
    // share of the way. So -300 pixels aim at -3, are cut to -2, and 1/60 s moves the tool by
    // -2/60.
    for (Case c : {Case{2, 1.0 / 60, {100, 0}, 1.0f / 60}, Case{0.5f, 1.0 / 60, {100, 0}, 0.5f / 60},
                   Case{2, 1.0 / 30, {100, 0}, 1.0f / 30}, Case{2, 1.0 / 60, {-300, 0}, -2.0f / 60}}) {
        SCOPED_TRACE(c.xBorder);
        hammer->transform().SetLocalPosition({0, 0, 0});
        hammer->xBorder = c.xBorder;
        world.SetFrameTime(c.frameTime);
        world.Step();
        hammer->UpdatePosition(c.delta);
        EXPECT_NEAR(hammer->transform().localPosition().x, c.expectedX, 1e-5f);
        // The horizontal place is given as a share of xBorder: 1/60 within a border of 2 reads as
        // 1/120.
        EXPECT_NEAR(hammer->PositionFromLimits().x, c.expectedX / c.xBorder, 1e-5f);
    }
}

TEST_F(HammerTest, AZeroHeightRangeKeepsThePlaceAndTheSpinFinite) {
    world.Step();
    hammer->UpdatePosition({40, 250});
    EXPECT_EQ(hammer->transform().localPosition().y, 0);
    EXPECT_EQ(hammer->PositionFromLimits().y, 0); // the default limits are 0..0: no NaN
    EXPECT_TRUE(std::isfinite(hammer->PositionFromLimits().x));

    hammer->minYBorder = -1;
    hammer->maxYBorder = 1;
    hammer->followSmooth = 60; // the whole way in one frame
    // 250 pixels aim at 2.5, which the upper limit cuts to 1.
    hammer->UpdatePosition({0, 250});
    EXPECT_NEAR(hammer->transform().localPosition().y, 1, 1e-5f);
    EXPECT_NEAR(hammer->PositionFromLimits().y, 1, 1e-5f);
}

TEST_F(HammerTest, AReversedToolStartsAtTheRightLimit) {
    Hammer* reversed = nullptr;
    {
        engine::ConstructionScope scope;
        reversed = &GameObject::Create("reversed").AddComponent<Hammer>();
        // Set while the scope is open, so the starting place read below already takes it into
        // account.
        reversed->reverseLimitX = true;
    }
    EXPECT_EQ(reversed->PositionFromLimits().x, 1);
    EXPECT_EQ(hammer->PositionFromLimits().x, 0);
}

TEST_F(HammerTest, HeldOverAPartTheBlowLandsAfterAFrameShowedTheTopOfTheSwing) {
    for (double frameTime : {1.0 / 60, 1.0 / 30}) {
        SCOPED_TRACE(frameTime);
        world.SetFrameTime(frameTime);
        EggPart& part = Part("part", {0, 0, 2});
        world.Step();
        hammer->SetIsHolding(true);
        // The recorder keeps counting across both passes of the loop, so each pass compares with
        // its own starting count.
        size_t hapticsBefore = Haptics();
        ASSERT_FALSE(hitFx->isPlaying());

        std::optional<double> took = StepUntilKilled(part, 1);
        ASSERT_TRUE(took);
        EXPECT_GT(lastFrameAnimationTime, 0.99f);
        EXPECT_GE(*took, 0.2 - 1e-6);
        // Allows two frames and one fixed step of 0.02 s on top of the climb: at 1/30 s per frame
        // that makes about 0.287 s.
        EXPECT_LE(*took, 0.2 + 2 * frameTime + 0.02);
        EXPECT_EQ(Haptics(), hapticsBefore + 1);
        EXPECT_TRUE(hitFx->isPlaying());
        EXPECT_NEAR(hitFx->transform().position().z, 1.9f, 1e-3f); // the part's near face
        EXPECT_FALSE(part.rigidbody->isKinematic());
        EXPECT_EQ(hammer->TargetAnimationTime(), 0);
        // Set to 1 by the blow; a second fixed step in the same frame may already have decayed it.
        EXPECT_GE(hammer->CurrentFreezeAnimationTime(), 1 - 0.02f - 1e-6f);

        // Reset for the next frame time: a fresh rest and swing.
        hammer->SetIsHolding(false);
        world.StepSeconds(1.5);
        // The next pass starts by asserting that the effect is not playing. The 1.5 s before this
        // outlast the 1 s rest, so that pass also needs a full swing.
        hitFx->Stop();
    }
}

TEST_F(HammerTest, TheRestCrushesWhatComesUnderTheRayButNoSecondBlowLandsBeforeANewSwing) {
    EggPart& first = Part("first", {0, 0, 2});
    EggPart& crushed = Part("crushed", {10, 0, 2});
    EggPart& second = Part("second", {-10, 0, 2});
    world.Step();
    hammer->SetIsHolding(true);
    ASSERT_TRUE(StepUntilKilled(first, 1));
    ASSERT_EQ(Haptics(), 1u);

    // Half of the rest has run down by now, so the value of 1 checked after the crush can only
    // come from a restart.
    world.StepSeconds(0.5);
    MoveOntoRay(crushed, 1.5f);
    std::optional<double> crushTook = StepUntilKilled(crushed, 0.1);
    ASSERT_TRUE(crushTook); // at once: no swing needed
    EXPECT_LE(*crushTook, 1.0 / 60 + 1e-6);
    // The haptic tells the two kinds of kill apart: a blow plays one, a crush does not.
    EXPECT_EQ(Haptics(), 1u);
    EXPECT_EQ(hammer->CurrentFreezeAnimationTime(), 1); // the rest starts over

    // Nothing under the ray: the rest runs down in 1 s, without a blow.
    double crushedAt = engine::Time::timeAsDouble();
    while (hammer->CurrentFreezeAnimationTime() > 0) world.Step();
    // The margin is two fixed steps of 0.02 s.
    EXPECT_NEAR(engine::Time::timeAsDouble() - crushedAt, 1.0, 0.04);
    EXPECT_EQ(Haptics(), 1u);

    // Only now a swing climbs; the second blow needs it.
    MoveOntoRay(second, 2);
    std::optional<double> blowTook = StepUntilKilled(second, 1);
    ASSERT_TRUE(blowTook);
    EXPECT_GE(*blowTook, 0.2 - 0.02);
    EXPECT_EQ(Haptics(), 2u);
}

TEST_F(HammerTest, ABlowThatDeactivatesTheHammerInsideTheKillEndsCleanly) {
    EggPart& part = Part("part", {0, 0, 2});
    world.Step();
    hammer->SetIsHolding(true);
    // The event is raised from within Kill, so the hammer is switched off while its own blow is
    // still running. The haptic and the reset of the swing must come through all the same.
    engine::EventToken token = EggPart::OnKillPart.Add([this] { hammer->gameObject().SetActive(false); });
    std::optional<double> took = StepUntilKilled(part, 1);
    // Removed ahead of the ASSERT, which could return early and leave a callback that refers to a
    // finished test in the static event.
    EggPart::OnKillPart.Remove(token);
    ASSERT_TRUE(took);
    EXPECT_EQ(Haptics(), 1u);
    EXPECT_EQ(hammer->TargetAnimationTime(), 0);
    world.StepSeconds(0.5); // inactive: no more steps, nothing left running on it
    EXPECT_FALSE(hammer->gameObject().activeInHierarchy());
}

TEST_F(HammerTest, NotHeldNorEngagedItNeverSwings) {
    EggPart& part = Part("part", {0, 0, 2});
    world.StepSeconds(1);
    EXPECT_FALSE(part.IsKilled());
    EXPECT_EQ(hammer->TargetAnimationTime(), 0);
    EXPECT_FALSE(hammer->LastRayWasOverEgg());
}

TEST_F(HammerTest, OnceEngagedItGoesOnStrikingAfterTheRelease) {
    EggPart& first = Part("first", {0, 0, 2});
    EggPart& behind = Part("behind", {0, 0, 2.6f});
    world.Step();
    hammer->SetIsHolding(true);
    // One held frame with a part under the ray is enough to engage the hammer; the release that
    // follows doesn't undo it.
    world.Step();
    hammer->SetIsHolding(false);
    ASSERT_TRUE(StepUntilKilled(first, 1));
    EXPECT_FALSE(behind.IsKilled());
    EXPECT_TRUE(StepUntilKilled(behind, 0.1)); // crushed in the rest, still engaged
}

TEST_F(HammerTest, MoveToPointOnTheTemplateStopsSwingAndBlows) {
    hammer->isHammerMoveToPoint = true;
    EggPart& part = Part("part", {0, 0, 2});
    hammer->SetIsHolding(true);
    world.StepSeconds(1);
    EXPECT_FALSE(part.IsKilled());
    EXPECT_EQ(hammer->TargetAnimationTime(), 0);
}

TEST_F(HammerTest, AnUnfinishedSwingCompletesInTheAir) {
    EggPart& part = Part("part", {0, 0, 2});
    world.Step();
    hammer->SetIsHolding(true);
    world.StepSeconds(0.1);
    ASSERT_GT(hammer->AnimationTime(), 0);
    // The swing is about half way up its 0.2 s climb. With the part gone and the hold released it
    // still runs to the top and resets, but it kills nothing.
    part.transform().SetPosition({10, 0, 2}); // off the ray
    hammer->SetIsHolding(false);
    world.StepSeconds(0.2);
    EXPECT_EQ(hammer->TargetAnimationTime(), 0);
    EXPECT_FALSE(part.IsKilled());
    world.Step(2);
    EXPECT_FALSE(hammer->LastRayWasOverEgg());
}

TEST_F(HammerTest, AfterTheFrameItTiltsFacesAndShowsTheSwingItsHeadFollowingTheLimits) {
    auto controller = std::make_shared<engine::AnimatorController>("swing");
    controller->AddFloat("hitTime");
    auto& animator = hammer->gameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    hammer->hammerAnimator = &animator;
    auto& look = GameObject::Create("look");
    look.transform().SetPosition({0, 0, 5});
    hammer->targetLook = &look.transform();
    auto& head = GameObject::Create("head");
    head.transform().SetParent(&hammer->transform(), false);
    hammer->moveablePart = &head.transform();
    hammer->zHammerCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // At the right limit the curve gives 1, so the head's target is 1 × -1 = -1. One frame of 1/60
    // s covers a sixth of that, the -1/6 checked at the end.
    hammer->zHammerScale = -1;
    hammer->xBorder = 1;
    hammer->followSmooth = 60; // the whole way in one 1/60 s frame

    hammer->rotateOffsetCurve = engine::AnimationCurve::Linear(-1, -1, 1, 1);

    Part("part", {0, 0, 2});
    world.Step();
    hammer->SetIsHolding(true);
    world.Step(3);
    EXPECT_GT(hammer->TargetAnimationTime(), 0);
    EXPECT_FLOAT_EQ(hammer->AnimationTime(), hammer->TargetAnimationTime());
    EXPECT_FLOAT_EQ(animator.GetFloat("hitTime"), hammer->AnimationTime());

    // Equal distances along x and z put the target at 45 degrees from the origin, so the forward
    // vector's x is the square root of one half.
    look.transform().SetPosition({3, 0, 3});
    world.Step();
    EXPECT_NEAR(hammer->transform().forward().x, std::sqrt(0.5f), 1e-4f); // faces the look target

    hammer->UpdatePosition({100, 0}); // to the right limit
    EXPECT_NEAR(hammer->PositionFromLimits().x, 1, 1e-5f);
    world.Step();
    // One frame of the head sliding toward the offset of the right limit: k = clamp01(dt × 10).
    EXPECT_NEAR(head.transform().localPosition().z, -1.0f / 6, 1e-4f);
    // Tilted the whole `maxAngleOffset` about the body's up axis at the limit.
    EXPECT_NEAR(hammer->body->localEulerAngles().y, 5, 1e-3f);
}

TEST_F(HammerTest, TheVoxelTwinStrikesOncePerSwingWithoutAHapticOrCrushing) {
    // Both tools use the same effect and would stand over the same part, so the ordinary hammer is
    // switched off to leave the kills to the twin.
    hammer->gameObject().SetActive(false);
    VoxelHammer* voxel = nullptr;
    {
        engine::ConstructionScope scope;
        auto& tool = GameObject::Create("voxel hammer");
        tool.transform().SetParent(container, false);
        voxel = &tool.AddComponent<VoxelHammer>();
        voxel->hitMask = engine::Physics::DefaultRaycastLayers;
        voxel->hitFx = hitFx;
    }
    EggPart& first = Part("first", {0, 0, 2});
    EggPart& behind = Part("behind", {0, 0, 2.6f});
    world.Step();
    voxel->SetIsHolding(true);
    std::optional<double> took = StepUntilKilled(first, 1);
    ASSERT_TRUE(took);
    EXPECT_GE(*took, 0.2 - 1e-6);
    EXPECT_TRUE(hitFx->isPlaying());
    EXPECT_EQ(Haptics(), 0u);
    EXPECT_FALSE(voxel->AnimationStarted()); // the swing was at its top: it ends at once
    EXPECT_EQ(voxel->TargetAnimationTime(), 0);

    // The part behind needs a whole new swing: no crushing.
    world.StepSeconds(0.1);
    // Only half a climb has passed. The ordinary hammer, while resting, would have crushed this
    // part by now.
    EXPECT_FALSE(behind.IsKilled());
    EXPECT_TRUE(StepUntilKilled(behind, 0.3));
}

// The main camera at the origin looking along +Z; a wall whose near face is at z = 4.5.
class HammerTapTest : public HammerTest {
protected:
    HammerTapTest() {
        auto& camera = GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        camera.AddComponent<Eye>();
        auto& wall = GameObject::Create("wall");
        wall.transform().SetPosition({0, 0, 5});
        wall.AddComponent<engine::BoxCollider>().SetSize({20, 20, 1});
        // Away from the origin, so that container space and world space differ and a mix-up
        // between them would show in the tap tests.
        container->SetPosition({0, -1, 2});
        world.Step();
    }

    // A ray through this point runs along the camera's axis and meets the wall at (0, 0, 4.5).
    Vector3 ScreenCentre() const {
        return Vector3(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2, 0);
    }
};

TEST_F(HammerTapTest, ATapNotNearerThanTheCentreDoesNothing) {
    struct Case {
        float centreZ;
        bool ignoreZ;
        bool moves;
    };
    // The wall is hit at z = 4.5, and the tap counts only if that is nearer than the centre. A
    // centre at 4.5 is a tie and one at 4 is nearer than the hit, so neither moves the tool; 4.6
    // does, and ignoring the depth lets 4 through.
    for (Case c : {Case{4.5f, false, false}, Case{4, false, false}, Case{4, true, true}, Case{4.6f, false, true}}) {
        SCOPED_TRACE(c.centreZ);
        hammer->transform().SetLocalPosition({0, 0, 0});
        hammer->ignoreRaycastZDifference = c.ignoreZ;
        hammer->MoveTo(ScreenCentre(), {0, 0, c.centreZ});
        world.StepSeconds(0.05);
        EXPECT_EQ(hammer->transform().localPosition() != Vector3(0, 0, 0), c.moves);
        // Lets a started move run out, so it can't disturb the next case after the position is
        // reset.
        world.StepSeconds(0.3);
    }
}

TEST_F(HammerTapTest, ATapJumpsOutsideTheShellAndComesBackInDepth) {
    Vector3 centre{0, 2, 6};
    hammer->MoveTo(ScreenCentre(), centre);
    Vector3 hit{0, 0, 4.5f};
    // The target lies 0.1 outside the hit, on the line from the centre. Here hit minus centre is
    // (0, -2, -1.5) with length 2.5, which gives the world point (0, -0.08, 4.44), or (0, 0.92,
    // 2.44) in the container.
    Vector3 target = container->InverseTransformPoint(hit + (hit - centre).normalized() * 0.1f);
    // The first 0.15 s cover the jump out to the target; the next 0.15 s bring only the depth back
    // to 0.
    world.StepSeconds(0.15);
    EXPECT_NEAR(hammer->transform().localPosition().y, target.y, 1e-4f);
    EXPECT_NEAR(hammer->transform().localPosition().z, target.z, 1e-4f);
    EXPECT_TRUE(hammer->LastRayWasOverEgg());
    // Unclamped by the limits: the default height range is 0..0.
    world.StepSeconds(0.15);
    EXPECT_NEAR(hammer->transform().localPosition().y, target.y, 1e-4f);
    EXPECT_NEAR(hammer->transform().localPosition().z, 0, 1e-4f);
}

TEST_F(HammerTapTest, AFixedDepthKeepsZAndSkipsTheReturn) {
    hammer->clampZPosition = true;
    hammer->MoveTo(ScreenCentre(), {0, 2, 6});
    world.StepSeconds(0.05);
    // The fixed depth is 0.5 in container space, and it holds during the jump, after it and
    // through a later drag update.
    EXPECT_FLOAT_EQ(hammer->transform().localPosition().z, 0.5f);
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(hammer->transform().localPosition().z, 0.5f);
    hammer->UpdatePosition({0, 0});
    EXPECT_FLOAT_EQ(hammer->transform().localPosition().z, 0.5f);
}

TEST_F(HammerTest, AMissingEffectRowIsLoggedAndKeepsTheDefault) {
    auto& other = Effect("beachFx");
    hammer->hitFxes.push_back({ModelSetType::Beach, &other});
    hammer->InitializeFxByType(ModelSetType::Robots);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "Robots"));

    EggPart& part = Part("part", {0, 0, 2});
    world.Step();
    hammer->SetIsHolding(true);
    ASSERT_TRUE(StepUntilKilled(part, 1));
    EXPECT_TRUE(hitFx->isPlaying());
    EXPECT_FALSE(other.isPlaying());

    hammer->InitializeFxByType(ModelSetType::Beach);
    world.StepSeconds(1.5);
    // Placed after 1.5 s, when the 1 s rest is over, so this part dies from a full blow and not
    // from a crush.
    EggPart& next = Part("next", {0, 0, 2});
    ASSERT_TRUE(StepUntilKilled(next, 1));
    EXPECT_TRUE(other.isPlaying());
}

} // namespace

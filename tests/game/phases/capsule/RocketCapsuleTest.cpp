/*
 * Checks a rocket capsule on its own, with an animator and a built wick but no phase: the tests
 * make the calls a phase would make. UpdateAnimationTime takes signed amounts, and the resulting
 * time is read back from the rocket, from the animator's "time" float and, as 1 minus the time,
 * from the wick. Open and HideObjectsAfterOpen are checked through the animator's state, with a
 * world step between the trigger and the check so that the transition can happen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/phases/capsule/RocketCapsule.h"
#include "game/phases/capsule/RocketWickController.h"
#include "tests/game/phases/capsule/RocketWickFixture.h"
#include "tests/support/World.h"

namespace {

using engine::AnimatorConditionMode;
using engine::GameObject;

// Closed until "open" launches it; "hide" from anywhere hides the shell.
std::shared_ptr<engine::AnimatorController> RocketController() {
    auto controller = std::make_shared<engine::AnimatorController>("rocket");
    // No transition depends on this float; it gives the rocket a parameter to write and the tests
    // one to read back.
    controller->AddFloat("time");
    controller->AddTrigger("open");
    controller->AddTrigger("hide");
    auto clip = [](const char* name) {
        auto made = std::make_shared<engine::AnimationClip>();
        made->name = name;
        return made;
    };
    controller->AddState("Closed", clip("Closed"));
    controller->AddState("Launch", clip("Launch"));
    controller->AddState("Hidden", clip("Hidden"));
    controller->AddTransition("Closed", "Launch").When("open", AnimatorConditionMode::If);
    controller->AddAnyStateTransition("Hidden").When("hide", AnimatorConditionMode::If);
    return controller;
}

class RocketCapsuleTest : public ::testing::Test {
protected:
    RocketCapsuleTest() {
        // The wick is built first because its controller is handed to the rocket below. All
        // references are set before the step, since the first frame is when a rocket reports
        // missing ones.
        wick.Build();
        rocketObject = &GameObject::Create("rocket");
        animator = &rocketObject->AddComponent<engine::Animator>();
        animator->SetController(RocketController());
        rocket = &rocketObject->AddComponent<RocketCapsule>();
        rocket->animator = animator;
        rocket->wickController = wick.wick;
        world.Step();
    }

    bool InState(const char* name) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); }

    // Declared first, so the world exists before the objects made in it and is destroyed after the
    // other members.
    engine::testing::World world;
    RocketWickFixture wick;
    GameObject* rocketObject = nullptr;
    engine::Animator* animator = nullptr;
    RocketCapsule* rocket = nullptr;
};

TEST_F(RocketCapsuleTest, TheOpeningTimeStaysWithinZeroAndOneAndTheWickIsWhatIsLeft) {
    struct Step {
        float add;
        float time;
    };
    // The rows add up: 0.3 + 0.5 = 0.8, another 0.5 would give 1.3 and stops at 1. The excess is
    // not remembered, so -0.25 leads to 0.75 and not to 1.05.
    for (Step s : {Step{0.3f, 0.3f}, Step{0.5f, 0.8f}, Step{0.5f, 1}, Step{-0.25f, 0.75f}, Step{-2, 0}, Step{0, 0}}) {
        SCOPED_TRACE(s.add);
        rocket->UpdateAnimationTime(s.add);
        EXPECT_FLOAT_EQ(rocket->CurrentAnimationTime(), s.time);
        EXPECT_FLOAT_EQ(animator->GetFloat("time"), s.time);
        EXPECT_FLOAT_EQ(wick.wick->FillAmount(), 1 - s.time);
        EXPECT_FLOAT_EQ(wick.material->GetFloat("_UVFillAmount"), 1 - s.time);
    }
}

// Held for 0.2 s then released, driven a frame at a time as the phase does (3 a second each
// way): the sparks burn while held, are out on every frame of the fall, and light again on the
// frame the wick is whole.
TEST_F(RocketCapsuleTest, HeldThenReleasedTheSparksBurnGoOutAndRelightWhenTheWickIsWhole) {
    // With 0.07 the hold lasts three frames, 0.21 s, and brings the time to 0.63; the fall then
    // passes 0.42 and 0.21. The other frame times vary the number of steps in the same way.
    for (double frameTime : {1.0 / 60, 1.0 / 30, 0.05, 0.07}) {
        SCOPED_TRACE(frameTime);
        world.SetFrameTime(frameTime);
        double held = 0;
        while (held < 0.2) {
            world.Step();
            held += engine::Time::deltaTime();
            rocket->UpdateAnimationTime(engine::Time::deltaTime() * 3);
            ASSERT_TRUE(wick.sparks->isPlaying());
        }
        int fallingFrames = 0;
        while (rocket->CurrentAnimationTime() > 0) {
            world.Step();
            rocket->UpdateAnimationTime(-engine::Time::deltaTime() * 3);
            // The frame that reaches zero is left out, as the sparks light again on it.
            if (rocket->CurrentAnimationTime() > 0) {
                ++fallingFrames;
                EXPECT_FALSE(wick.sparks->isPlaying());
            }
        }
        // Without a falling frame the check inside the loop would never have run.
        EXPECT_GT(fallingFrames, 0);
        // Exact on purpose: the time stops at 0, which leaves a fill of exactly 1, and the sparks
        // relight at no lesser value.
        EXPECT_EQ(wick.wick->FillAmount(), 1.0f);
        EXPECT_TRUE(wick.sparks->isPlaying());
    }
}

TEST_F(RocketCapsuleTest, OpenLaunchesAndTheWickIsGoneWhateverTheTimeDoesNext) {
    rocket->UpdateAnimationTime(0.9f);
    rocket->Open();
    EXPECT_EQ(wick.wick->FillAmount(), 0);
    EXPECT_EQ(wick.material->GetFloat("_UVFillAmount"), 0);
    // The phase puts the sparks out with their object at the launch.
    wick.sparksObject->SetActive(false);
    world.Step();
    EXPECT_TRUE(InState("Launch"));
    // Updates may still arrive after the launch: the time climbs from 0.9 to its limit of 1 while
    // the wick stays burnt.
    for (int frame = 0; frame < 10; ++frame) {
        rocket->UpdateAnimationTime(engine::Time::deltaTime() * 3);
        world.Step();
    }
    EXPECT_EQ(rocket->CurrentAnimationTime(), 1);
    EXPECT_EQ(wick.wick->FillAmount(), 0);
    EXPECT_FALSE(wick.sparks->isPlaying());
    EXPECT_FALSE(wick.sparksObject->activeSelf());
}

TEST_F(RocketCapsuleTest, HidingAfterTheOpeningEitherTriggersTheAnimatorOrDeactivatesThePieces) {
    struct Case {
        const char* name;
        bool byAnimation;
        int pieces;
        bool hiddenByAnimator;
        bool piecesActive;
    };
    // The flag picks one way of hiding. By animation the "hide" trigger fires, even with an empty
    // list, and the pieces stay active; otherwise the listed pieces are deactivated and the
    // animator stays in "Closed".
    for (Case c : {Case{"by animation", true, 2, true, true}, Case{"by animation, nothing listed", true, 0, false, true},
                   Case{"deactivated", false, 2, false, false}}) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the animator in "Hidden", which no transition leaves.
        animator->Play("Closed");
        std::vector<GameObject*> pieces;
        // The list still holds the pieces destroyed at the end of the previous case.
        rocket->hideObjects.clear();
        for (int i = 0; i < c.pieces; ++i) {
            pieces.push_back(&GameObject::Create("shell"));
            rocket->hideObjects.emplace_back(pieces.back());
        }
        rocket->hideCapsulePartsByAnimation = c.byAnimation;
        rocket->HideObjectsAfterOpen();
        world.Step();
        EXPECT_EQ(InState("Hidden"), c.hiddenByAnimator);
        for (GameObject* piece : pieces) {
            EXPECT_EQ(piece->activeSelf(), c.piecesActive);
            engine::Destroy(*piece);
        }
        world.Step();
    }
}

TEST_F(RocketCapsuleTest, ARocketMissingItsAnimatorAndWickSaysSoAndStillCounts) {
    GameObject& bare = GameObject::Create("bare rocket");
    GameObject& point = GameObject::Create("toys");
    auto& lonely = bare.AddComponent<RocketCapsule>();
    lonely.toysPoint = &point.transform();
    lonely.hideObjects.emplace_back(&point);
    lonely.hideCapsulePartsByAnimation = true;
    // Cleared before the first frame of the bare rocket, so both errors must come from that frame.
    world.ClearLog();
    world.Step();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "RocketCapsule on 'bare rocket' has no animator"));
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "RocketCapsule on 'bare rocket' has no wick"));
    // None of these three calls may need the absent animator or wick; the time is kept by the
    // rocket itself and still reaches 0.4.
    lonely.UpdateAnimationTime(0.4f);
    lonely.Open();
    lonely.HideObjectsAfterOpen();
    EXPECT_FLOAT_EQ(lonely.CurrentAnimationTime(), 0.4f);
    EXPECT_EQ(lonely.ToysPoint(), &point.transform());
}

} // namespace

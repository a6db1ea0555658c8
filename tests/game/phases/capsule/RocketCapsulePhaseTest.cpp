/*
 * Plays the rocket variant of the capsule step frame by frame and checks what a press, a release,
 * the open effect and an early end lead to. StartRocket gives a playing variant, Launch holds the
 * pointer until isCapsuleOpenDetected turns true, and ActivateOpenFx then brings the opening and
 * the hand-out. Results are read from the counters, the haptic count, the logs and
 * GameStash::linkModel. World, counters and GameStash carry over between cases, so a test that
 * loops over cases ends each pass with Drop.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/core/AnimationReceiver.h"
#include "game/core/GameStash.h"
#include "game/phases/capsule/RocketWickController.h"
#include "tests/game/phases/capsule/CapsuleVariantFixture.h"

namespace {

using engine::LogLevel;

class RocketCapsulePhaseTest : public capsuletest::CapsuleVariantFixture {
protected:
    void Launch(const RocketCapsulePhase& variant) {
        Down();
        // SecondsUntil gives -1 on a timeout, so the check fails both then and when the launch was
        // already detected before the press. A failed ASSERT leaves only this helper: Up is
        // skipped and the calling test runs on.
        ASSERT_GT(SecondsUntil([&] { return variant.isCapsuleOpenDetected; }), 0);
        Up();
    }
    // Steps until `done`; the real time it took, or -1 after `limit` real seconds.
    double RealSecondsUntil(const std::function<bool()>& done, double limit = 5.0) {
        double passed = 0;
        while (!done()) {
            if (passed > limit) return -1;
            world.Step();
            // Adds the unscaled frame time, unlike SecondsUntil, which counts game time. At time
            // scale 0.5 a step of 1/60 s still counts as 1/60 s here.
            passed += world.frameTime();
        }
        return passed;
    }
    void Drop(RocketCapsulePhase& variant) {
        variant.Clear();
        // linkModel is null when the case never handed out a toy.
        if (GameStash::linkModel) engine::Destroy(GameStash::linkModel->gameObject());
        GameStash::linkModel = nullptr;
        wick.Destroy();
        // Stepping before ClearLog also drops whatever the teardown logs in that frame.
        world.Step();
        world.ClearLog();
        completions = discards = opened = 0;
    }
};

TEST_F(RocketCapsulePhaseTest, ATapWhoseTweenCrossesTheThresholdLaunchesOnce) {
    for (double frame : {1.0 / 60, 1.0 / 30}) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        world.SetFrameTime(frame);
        RocketCapsulePhase& variant = StartRocket();
        // Half the time is already used up, so the tween of a mere tap is enough to reach the
        // threshold.
        variant.capsule->UpdateAnimationTime(0.5f);
        Down();
        Up();
        world.StepSeconds(0.3);
        EXPECT_TRUE(variant.isCapsuleOpenDetected);
        EXPECT_EQ(VoicesOf(launchClip), 1) << "one launch sound, however many tween updates pass the threshold";
        EXPECT_FALSE(variant.wickParticle->gameObject().activeSelf()) << "the sparks go with the launch";
        EXPECT_TRUE(variant.rocketFire->isPlaying());
        EXPECT_FLOAT_EQ(variant.capsule->wickController->FillAmount(), 0);
        StopPool();
        Drop(variant);
    }
}

TEST_F(RocketCapsulePhaseTest, WithoutTheOpenEffectTheRocketNeverOpens) {
    ChooseSet(false);
    RocketCapsulePhase& variant = StartRocket();
    Launch(variant);
    // Five times the one-second delay that follows the open effect, so an opening cannot simply be
    // late.
    world.StepSeconds(5);
    EXPECT_FLOAT_EQ(variant.capsule->CurrentAnimationTime(), 1) << "the wick burns out";
    EXPECT_FALSE(variant.isCapsuleFullOpen);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(variant.openFx->isPlaying());
}

TEST_F(RocketCapsulePhaseTest, TheOpenEffectOpensTheRocketOneSecondOfRealTimeLaterWhateverTheClock) {
    struct Clock {
        double frame;
        float timeScale;
    };
    // A delay counted in game time would take 2 real seconds at time scale 0.5 and miss the
    // expected 1.
    for (Clock c : {Clock{1.0 / 60, 1}, Clock{1.0 / 60, 0.5f}, Clock{1.0 / 24, 0.5f}, Clock{1.0 / 30, 1}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << ", time scale " << c.timeScale);
        world.SetFrameTime(c.frame);
        engine::Time::SetTimeScale(c.timeScale);
        ChooseSet(false);
        RocketCapsulePhase& variant = StartRocket();
        Launch(variant);
        // Counted after the launch and compared before any step, so neither the launch's haptic
        // nor the one a second later can disturb the check.
        const int haptics = Haptics();
        variant.ActivateOpenFx();
        // The repeated call must not bring a second opening; the two seconds stepped further down
        // give one time to show.
        variant.ActivateOpenFx();
        EXPECT_TRUE(variant.openFx->isPlaying());
        EXPECT_FALSE(variant.rocketFire->isPlaying()) << "the exhaust stops at the open effect";
        EXPECT_EQ(Haptics(), haptics) << "the rocket's open effect has no haptic";
        EXPECT_EQ(VoicesOf(popClip), 0) << "nor a pop";
        const double wait = RealSecondsUntil([&] { return opened > 0; });
        // The opening can be noticed only at the end of a step, hence one frame of slack: about
        // 0.042 s at 1/24.
        EXPECT_NEAR(wait, 1.0, c.frame + 1e-4);
        world.StepSeconds(2);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(completions, 1) << "the standard hand-out follows";
        ASSERT_TRUE(GameStash::linkModel);
        EXPECT_EQ(GameStash::linkModel->gameObject().name(), "Crab");
        engine::Time::SetTimeScale(1);
        Drop(variant);
    }
}

TEST_F(RocketCapsulePhaseTest, TheLaunchsAnimationEventReachesTheOpenEffectByName) {
    RocketCapsulePhase& variant = StartRocket();
    auto& relay = variant.capsule->gameObject().AddComponent<AnimationReceiver>();
    relay.target = &variant;
    Launch(variant);
    // Plays the part of the animation event: the relay gets only the method's name and finds the
    // method on its target.
    relay.Receive("ActivateOpenFx");
    EXPECT_TRUE(variant.openFxExecuted);
    world.StepSeconds(1.1);
    EXPECT_EQ(opened, 1);
}

TEST_F(RocketCapsulePhaseTest, ASecondHapticComesOneSecondAfterTheLaunch) {
    RocketCapsulePhase& variant = StartRocket();
    Launch(variant);
    const int atLaunch = Haptics();
    // 0.95 s and then 0.1 s more put the checks on either side of the one-second mark.
    world.StepSeconds(0.95);
    EXPECT_EQ(Haptics(), atLaunch);
    world.StepSeconds(0.1);
    EXPECT_EQ(Haptics(), atLaunch + 1);
}

TEST_F(RocketCapsulePhaseTest, ReleasingBeforeTheLaunchLetsTheWickGrowBack) {
    RocketCapsulePhase& variant = StartRocket();
    Press(0.2);
    const float held = variant.capsule->CurrentAnimationTime();
    // The time runs at 3 a second: 0.2 s held gives 0.6, and 0.1 s released takes 0.3 back.
    EXPECT_NEAR(held, 0.6f, 0.06f);
    world.StepSeconds(0.1);
    EXPECT_NEAR(held - variant.capsule->CurrentAnimationTime(), 0.3f, 0.06f);
    EXPECT_FALSE(variant.isCapsuleOpenDetected);
}

TEST_F(RocketCapsulePhaseTest, AnEndBeforeAnyHandOutStillMakesTheToyUnderItsTemplatesName) {
    struct Case {
        const char* name;
        bool chosen;
        const char* toy;
    };
    for (const Case& c : {Case{"a chosen set", true, "CrabTemplate"}, Case{"no set", false, ""}}) {
        SCOPED_TRACE(c.name);
        if (c.chosen) ChooseSet(false);
        else GameStash::set = nullptr;
        RocketCapsulePhase& variant = StartRocket();
        variant.End();
        // The regular hand-out names the toy "Crab"; a toy first made by End keeps the template's
        // own name.
        EXPECT_EQ(GameStash::linkModel ? GameStash::linkModel->gameObject().name() : "", c.toy);
        world.StepSeconds(1.1);
        EXPECT_FALSE(variant.gameObject().activeSelf());
        Drop(variant);
    }
}

TEST_F(RocketCapsulePhaseTest, TheOfferAndItsAnswerAreTheStandardOnes) {
    ChooseSet(true);
    RocketCapsulePhase& variant = StartRocket();
    Launch(variant);
    variant.ActivateOpenFx();
    EXPECT_TRUE(variant.openEpicFx->isPlaying());
    // The -1 of a timeout also fails this check, so it covers an offer that comes too early and
    // one that never comes.
    ASSERT_GT(SecondsUntil([&] { return world.HasLog(LogLevel::Info, "Show offer: ad_rewarded_epic_toy"); }), 2.4);
    mediator->OnNoThanks();
    EXPECT_EQ(discards, 1);
    EXPECT_EQ(AnalyticsEvents().back(), "trackLevelFailed");
    // The 7 is the fixture's kGlobalLevel.
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "Level fail 7"));
}

} // namespace

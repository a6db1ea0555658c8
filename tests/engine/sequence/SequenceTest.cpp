/*
 * Runs small coroutines on a behaviour and checks when each resumes and what ends it. The Runner
 * sequences record their steps, some with the frame number, while the tests advance the world by
 * counted frames and compare the records. Starting a sequence runs it to its first wait at once,
 * so MarkEachFrame leaves one tick more than the frames it lived through. At 60 frames a second a
 * wait of 0.1 s takes 6 frames, and the expected frame numbers come from that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

class Runner : public Behaviour {
public:
    std::vector<std::string> steps;

    // The mark is taken by value, so it is kept in the coroutine's frame; a reference to the
    // caller's temporary would dangle after the first wait.
    Sequence WaitThenMark(double seconds, std::string mark) {
        co_await Wait(seconds);
        steps.push_back(mark + "@" + std::to_string(Time::frameCount()));
    }

    // Has no end of its own, so its ticks show for how long the scheduler kept it running.
    Sequence MarkEachFrame() {
        for (;;) {
            steps.push_back("tick");
            co_await NextFrame();
        }
    }

    Sequence DeactivateSelfMidStep() {
        steps.push_back("before");
        gameObject().SetActive(false);
        steps.push_back("after");  // the running segment finishes
        co_await NextFrame();
        steps.push_back("resumed");  // never
    }

    Sequence Child() {
        steps.push_back("child start");
        co_await Wait(0.1);
        steps.push_back("child end");
    }

    Sequence Parent() {
        steps.push_back("parent start");
        co_await Child();
        steps.push_back("parent after child@" + std::to_string(Time::frameCount()));
    }

    // The co_return is what makes this a coroutine; it finishes without ever suspending.
    Sequence ImmediateChild() { co_return; }

    Sequence ParentOfImmediate() {
        co_await ImmediateChild();
        steps.push_back("continued in frame " + std::to_string(Time::frameCount()));
    }

    Sequence Throws() {
        // Puts the throw in a later frame, so it surfaces while the scheduler is resuming
        // sequences and not inside StartSequence.
        co_await NextFrame();
        throw std::runtime_error("sequence broke");
    }

    Sequence WaitRealtimeThenMark() {
        co_await WaitRealtime(0.1);
        steps.push_back("real");
    }

    // Holds a reference to the caller's flag, which must therefore outlive the sequence.
    Sequence UntilFlag(bool& flag) {
        co_await Until([&] { return flag; });
        steps.push_back("flag@" + std::to_string(Time::frameCount()));
    }

    Sequence FixedThenEnd() {
        co_await NextFixedStep();
        steps.push_back(Time::inFixedTimeStep() ? "fixed" : "not fixed");
        co_await EndOfFrame();
        steps.push_back("end of frame");
    }
};

class SequenceTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject& object = GameObject::Create("runner");
    Runner& runner = object.AddComponent<Runner>();
};

TEST_F(SequenceTest, RunsSynchronouslyToFirstWaitAndZeroWaitYieldsAFrame) {
    runner.StartSequence(runner.MarkEachFrame());
    EXPECT_EQ(runner.steps.size(), 1u);
    runner.StartSequence(runner.WaitThenMark(0, "zero"));
    // Even a wait of zero suspends, so the mark is not there yet.
    EXPECT_EQ(runner.steps.size(), 1u);
    world.Step();
    // Both resume in frame 1 in the order they were started: the second tick, then the mark.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"tick", "tick", "zero@1"}));
}

TEST_F(SequenceTest, WaitEndsInFirstFrameWhoseClockReachesTheEnd) {
    // At 60 frames per second, 0.5 s is reached at frame 30 despite float steps.
    runner.StartSequence(runner.WaitThenMark(0.5, "half"));
    world.Step(29);
    EXPECT_TRUE(runner.steps.empty());
    world.Step();
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"half@30"}));
}

TEST_F(SequenceTest, DeactivatingTheOwnerStopsForGoodWhileATweenBesideItCompletes) {
    GameObject& mover = GameObject::Create("mover");
    Tween move = Tweens::Move(mover.transform(), {1, 0, 0}, 0.2f);
    runner.StartSequence(runner.MarkEachFrame());
    world.Step(2);
    object.SetActive(false);
    world.Step(3);
    object.SetActive(true);
    world.Step(20);
    // One tick at the start and two from the first two frames. Reactivating the owner adds none,
    // so the sequence was stopped, not paused.
    EXPECT_EQ(runner.steps.size(), 3u);
    // The 0.2 s take 12 frames and 25 have passed, so the tween has finished on its own object.
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(mover.transform().position(), Vector3(1, 0, 0));
}

TEST_F(SequenceTest, TweenOnAnInactiveTargetRunsOn) {
    Tween move = Tweens::Move(object.transform(), {0, 2, 0}, 0.1f);
    object.SetActive(false);
    world.Step(10);
    EXPECT_EQ(object.transform().position(), Vector3(0, 2, 0));
}

TEST_F(SequenceTest, StepThatDeactivatesItsOwnerFinishesItsSegmentOnly) {
    SequenceHandle handle = runner.StartSequence(runner.DeactivateSelfMidStep());
    // The owner went inactive within StartSequence itself, so the handle comes back already
    // stopped.
    EXPECT_FALSE(handle.IsRunning());
    object.SetActive(true);
    world.Step(5);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"before", "after"}));
}

TEST_F(SequenceTest, DestroyedOwnerStopsItsSequences) {
    SequenceHandle handle = runner.StartSequence(runner.MarkEachFrame());
    Destroy(object);
    world.Step(3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SequenceTest, DisablingTheComponentLeavesItsSequencesRunning) {
    runner.StartSequence(runner.MarkEachFrame());
    runner.SetEnabled(false);
    world.Step(2);
    // One tick at the start and one for each of the two frames: unlike deactivating the object,
    // disabling the component stops nothing.
    EXPECT_EQ(runner.steps.size(), 3u);
}

TEST_F(SequenceTest, StartOnInactiveOwnerIsRefusedWithAWarning) {
    object.SetActive(false);
    SequenceHandle handle = runner.StartSequence(runner.MarkEachFrame());
    EXPECT_FALSE(handle.IsRunning());
    // Refused before the first segment, which would have left a tick.
    EXPECT_TRUE(runner.steps.empty());
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "'runner' is inactive"));
}

TEST_F(SequenceTest, HandleStopsOneSequence) {
    SequenceHandle ticking = runner.StartSequence(runner.MarkEachFrame());
    SequenceHandle waiting = runner.StartSequence(runner.WaitThenMark(0.05, "w"));
    ticking.Stop();
    world.Step(5);
    EXPECT_FALSE(ticking.IsRunning());
    // 0.05 s is 3 frames, and stopping the first sequence leaves the timing of the second alone.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"tick", "w@3"}));
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(SequenceTest, NestedSequenceResumesItsParentTheFrameItEnds) {
    runner.StartSequence(runner.Parent());
    world.Step(6);
    // The child's 0.1 s end in frame 6 and the parent goes on in that same frame.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child@6"}));
    runner.steps.clear();
    runner.StartSequence(runner.ParentOfImmediate());
    // No step runs in between: awaiting a child that never suspends continues at once, in the
    // frame where it started.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"continued in frame 6"}));
}

TEST_F(SequenceTest, ExceptionIsLoggedWithTheOwnerAndStopsThatSequenceOnly) {
    SequenceHandle broken = runner.StartSequence(runner.Throws());
    runner.StartSequence(runner.MarkEachFrame());
    world.Step(3);
    EXPECT_FALSE(broken.IsRunning());
    EXPECT_EQ(world.CountLog(LogLevel::Error, "'runner': sequence broke"), 1);
    // One tick at the start plus three frames, so the exception in frame 1 did not disturb the
    // sequence beside it.
    EXPECT_EQ(runner.steps.size(), 4u);
}

TEST_F(SequenceTest, RealtimeWaitRunsAtTimeScaleZero) {
    Time::SetTimeScale(0);
    runner.StartSequence(runner.WaitRealtimeThenMark());
    runner.StartSequence(runner.WaitThenMark(0.1, "game"));
    // Seven frames are about 0.117 s of real time, enough for the 0.1 s wait, while the game clock
    // stands still and "game" never comes.
    world.Step(7);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"real"}));
    // The scale is shared by the whole process and would slow later tests to a halt. The
    // expectation above does not end the test when it fails, so this line is still reached.
    Time::SetTimeScale(1);
}

TEST_F(SequenceTest, UntilIsCheckedFromTheNextFrame) {
    bool flag = true;
    runner.StartSequence(runner.UntilFlag(flag));
    // The flag is already true, yet the condition is not looked at while the sequence starts.
    EXPECT_TRUE(runner.steps.empty());
    world.Step();
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"flag@1"}));
}

TEST_F(SequenceTest, FixedStepAndEndOfFrameWaits) {
    runner.StartSequence(runner.FixedThenEnd());
    world.Step(2);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"fixed", "end of frame"}));
}

TEST_F(SequenceTest, SequenceOfAnotherBehaviourBelongsToTheOneItIsStartedOn) {
    GameObject& host = GameObject::Create("host");
    auto& hostRunner = host.AddComponent<Runner>();
    // The coroutine still runs as a member of runner and records its ticks there, but hostRunner
    // owns it, so only the host's activity decides whether it goes on.
    SequenceHandle handle = hostRunner.StartSequence(runner.MarkEachFrame());
    object.SetActive(false);
    world.Step(2);
    EXPECT_TRUE(handle.IsRunning());
    host.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
}

} // namespace

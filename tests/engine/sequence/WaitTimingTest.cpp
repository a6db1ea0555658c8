/*
 * Runs coroutine waits in a hand-stepped world and checks the exact frame in which they resume.
 * The Sleeper coroutines note an id and the current frame number after a wait, and the tests
 * compare that list with one worked out from frame time, time scale and length. Frames count from
 * 1, the first step after the fixture is built. The time scale is global state, so a test sets it
 * before or between steps and the fixture puts it back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/sequence/Awaitables.h"
#include "engine/sequence/SequenceScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

enum class Clock { Game, Real };

// The defaulted equality lets whole lists be compared, so a missing, extra or misplaced resume
// fails a test just as a wrong frame does.
struct Resumed {
    int id;
    long long frame;
    bool operator==(const Resumed&) const = default;
};

class Sleeper : public Behaviour {
public:
    // Filled in resume order, which is what the test of timers due together relies on.
    std::vector<Resumed> resumed;

    // The arguments are taken by value because the coroutine outlives the call: it reads them from
    // its own frame when it resumes.
    Sequence Sleep(int id, Clock clock, double seconds) {
        if (clock == Clock::Game) co_await Wait(seconds);
        else co_await WaitRealtime(seconds);
        resumed.push_back({id, Time::frameCount()});
    }

    // Has no end, so its sequence is still waiting when the fixture is torn down.
    Sequence ZeroWaitsForEver() {
        for (;;) {
            co_await Wait(0);
            resumed.push_back({0, Time::frameCount()});
        }
    }

    // The awaiter is taken by value for the same reason as in Sleep: it, and the predicate inside
    // it, must live until the wait ends.
    Sequence AwaitCondition(SequenceAwaiter wait) {
        co_await std::move(wait);
        resumed.push_back({0, Time::frameCount()});
    }
};

class WaitTiming : public ::testing::Test {
protected:
    // Several tests leave the scale at 0 or 2, and the next test would start with that. The body
    // runs before the members are destroyed, so the world still exists here.
    ~WaitTiming() override { Time::SetTimeScale(1); }

    engine::testing::World world;
    // Members are built in declaration order, so this must stay below the world for the object to
    // be created while the world exists.
    Sleeper& sleeper = GameObject::Create("sleeper").AddComponent<Sleeper>();
};

struct TimerCase {
    const char* name;
    double frameSeconds;
    Clock clock;
    double seconds;
    float timeScale;
    // The first frame whose clock has reached the end: 0.5 s at 0.013 s a frame is 38.46 frames,
    // so 39; at half speed 60 frames a second give 1/120 s each, so 60.
    long long expectedFrame;
};

class TimerEndsInTheFirstFrameThatReachesIt : public WaitTiming, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerEndsInTheFirstFrameThatReachesIt, AtAnyFrameTime) {
    const TimerCase& c = GetParam();
    world.SetFrameTime(c.frameSeconds);
    Time::SetTimeScale(c.timeScale);
    sleeper.StartSequence(sleeper.Sleep(1, c.clock, c.seconds));
    // Stops one frame short. For an expected frame of 1 this is Step(0), which checks that
    // starting the sequence alone does not run past the wait.
    world.Step(static_cast<int>(c.expectedFrame) - 1);
    EXPECT_TRUE(sleeper.resumed.empty());
    // The expected frame and two more, so a timer that resumed twice would leave a second entry.
    world.Step(3);
    EXPECT_EQ(sleeper.resumed, (std::vector<Resumed>{{1, c.expectedFrame}}));
}

INSTANTIATE_TEST_SUITE_P(Table, TimerEndsInTheFirstFrameThatReachesIt,
                         ::testing::Values(TimerCase{"HalfSecondAt60", 1.0 / 60, Clock::Game, 0.5, 1, 30},
                                           TimerCase{"HalfSecondAtUnevenFrames", 0.013, Clock::Game, 0.5, 1, 39},
                                           TimerCase{"TenthFramesOnTheBoundary", 0.1, Clock::Game, 0.3, 1, 3},
                                           TimerCase{"HalfSpeed", 1.0 / 60, Clock::Game, 0.5, 0.5f, 60},
                                           TimerCase{"ZeroWaitYieldsAFrame", 1.0 / 60, Clock::Game, 0, 1, 1},
                                           TimerCase{"ZeroWaitYieldsAFrameWhenTimeStands", 0.05, Clock::Game, 0, 0, 1},
                                           TimerCase{"RealTimeWhileGameTimeStands", 1.0 / 60, Clock::Real, 0.5, 0, 30},
                                           TimerCase{"RealTimeAtUnevenFrames", 0.013, Clock::Real, 0.5, 3, 39}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitTiming, TimeScaleChangesDuringAWaitAreHonoured) {
    sleeper.StartSequence(sleeper.Sleep(1, Clock::Game, 1.0));
    world.Step(30);  // half of it at full speed
    Time::SetTimeScale(0);
    world.Step(30);  // none of it
    Time::SetTimeScale(2);
    // 14 frames at double speed add 14/30 s to the 0.5 s already passed, about 0.967 of the 1 s
    // asked. The next frame completes it, in frame 30 + 30 + 14 + 1 = 75.
    world.Step(14);
    EXPECT_TRUE(sleeper.resumed.empty());
    world.Step();  // the other half at double speed: 15 frames
    EXPECT_EQ(sleeper.resumed, (std::vector<Resumed>{{1, 75}}));
}

TEST_F(WaitTiming, AWaitOfNoTimeRepeatedYieldsOneFrameEachTime) {
    sleeper.StartSequence(sleeper.ZeroWaitsForEver());
    world.Step(3);
    // With the clock standing still a zero wait is due at once, yet it must still give up the
    // frame: frames 4 and 5 get one entry each instead of the loop spinning within one frame.
    Time::SetTimeScale(0);
    world.Step(2);
    EXPECT_EQ(sleeper.resumed, (std::vector<Resumed>{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}));
}

TEST_F(WaitTiming, TimersDueTogetherResumeInTheOrderTheyBegan) {
    // 0.1 s is six frames of 1/60 s, so all twenty fall due in frame 6 and their order in the list
    // is the order of resuming.
    for (int id = 0; id < 20; ++id) sleeper.StartSequence(sleeper.Sleep(id, Clock::Game, 0.1));
    world.Step(6);
    ASSERT_EQ(sleeper.resumed.size(), 20u);
    for (int id = 0; id < 20; ++id) EXPECT_EQ(sleeper.resumed[id], (Resumed{id, 6}));
}

// Many timers begun in a scrambled order, short and long ones, some stopped while they wait: each
// of the others resumes once, in the first frame whose clock reached its end.
TEST_F(WaitTiming, ManyTimersAmongStoppedOnesEachResumeInTheirFrame) {
    constexpr int kCount = 600;
    constexpr double kFrame = 1.0 / 60;
    // Lengths rise with the id, from 0 to 4.4925 s, and a frame covers a little over two ids. The
    // last one ends in frame 271, within the 300 run below.
    auto secondsOf = [](int id) { return 0.0075 * id; };
    world.Step();  // begun in a running world, where the short ones take another way than the long
    double begun = Time::timeAsDouble();
    std::vector<SequenceHandle> handles(kCount);
    for (int i = 0; i < kCount; ++i) {
        // 379 and 600 share no factor, so this visits every id once in a scattered order: 0, 379,
        // 158, 537 and so on.
        int id = (i * 379) % kCount;
        handles[id] = sleeper.StartSequence(sleeper.Sleep(id, Clock::Game, secondsOf(id)));
    }
    // Stopped before a step has run, so none of these may resume, not even id 0 with its zero
    // wait.
    for (int id = 0; id < kCount; id += 3) handles[id].Stop();
    world.Step(3);
    // The world is now at frame 4, 0.05 s after the start. Ids 1 and 4 have already resumed, so
    // Stop is also called on finished sequences here; id 7, due at 0.0525 s, is stopped in time.
    for (int id = 1; id < kCount; id += 3) handles[id].Stop();
    world.Step(296);

    std::vector<Resumed> expected;
    double clock = kFrame;
    int next = 0;
    for (long long frame = 2; frame <= 300; ++frame) {
        clock += kFrame;
        // Ids are in order of length, so one forward pass is enough. The slack absorbs rounding
        // where an end falls on a frame boundary: id 20 lasts 0.15 s, exactly nine frames, and
        // belongs to frame 10, not 11.
        for (; next < kCount && begun + secondsOf(next) <= clock + 1e-5; ++next) {
            bool stopped = next % 3 == 0 || (next % 3 == 1 && frame > 4);
            if (!stopped) expected.push_back({next, frame});
        }
    }
    // Shows that the loop placed all the ids; otherwise the expected list could be short without
    // notice.
    ASSERT_EQ(next, kCount);
    auto resumed = sleeper.resumed;
    // Order within a frame is not under test here, as the ids began scrambled; ties are put in id
    // order to match the expected list.
    std::sort(resumed.begin(), resumed.end(),
              [](auto& a, auto& b) { return std::tie(a.frame, a.id) < std::tie(b.frame, b.id); });
    EXPECT_EQ(resumed, expected);
    EXPECT_EQ(world.scene().sequences().runningCount(), 0u);
}

struct ConditionCase {
    const char* name;
    std::function<SequenceAwaiter(std::function<bool()>)> wait;
    // The predicate's value that keeps the wait going: false for Until, true for While. Flipping
    // it ends either wait.
    bool holdsAtFirst;
};

class ConditionIsCheckedOnceAFrame : public WaitTiming, public ::testing::WithParamInterface<ConditionCase> {};

// A tween runs beside it, so the frame has its after-tweens look at waits too.
TEST_P(ConditionIsCheckedOnceAFrame, WhileTweensRun) {
    const ConditionCase& c = GetParam();
    GameObject& mover = GameObject::Create("mover");
    Tweens::MoveX(mover.transform(), 1, 10);
    int checks = 0;
    bool holds = c.holdsAtFirst;
    // The predicate refers to locals of this test, so they must stay in scope while the world is
    // stepped.
    sleeper.StartSequence(sleeper.AwaitCondition(c.wait([&] {
        ++checks;
        return holds;
    })));
    world.Step(10);
    // Ten checks in total for ten steps: neither the start of the sequence nor the pass after the
    // tweens adds one.
    EXPECT_EQ(checks, 10);
    holds = !holds;
    world.Step();
    EXPECT_EQ(checks, 11);
    EXPECT_EQ(sleeper.resumed, (std::vector<Resumed>{{0, 11}}));
}

INSTANTIATE_TEST_SUITE_P(Table, ConditionIsCheckedOnceAFrame,
                         ::testing::Values(ConditionCase{"Until", [](auto p) { return Until(std::move(p)); }, false},
                                           ConditionCase{"While", [](auto p) { return While(std::move(p)); }, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

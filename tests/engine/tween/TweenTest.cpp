/*
 * Follows tweens from creation to death: easing, start values, loops, clocks, hooks, targets,
 * awaiting and a small sequence. Tweens are advanced by stepping a World, a sixtieth of a second
 * per step unless a test sets another frame time, so 30 steps are half a second. Tests that run a
 * table of cases build a World per case, which starts it with a fresh clock and no earlier tweens.
 * Hooks record into locals captured by reference, and the checks compare those records and the
 * transforms after a known number of frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject& object = GameObject::Create("target");
    Transform& transform = object.transform();
};

TEST_F(TweenTest, InOutSineMoveIsExactlyHalfwayAtHalfItsDuration) {
    Tweens::Move(transform, {2, 0, 0}, 1.0f).SetEase(Ease::InOutSine);
    world.Step(30);
    EXPECT_NEAR(transform.position().x, 1.0f, 1e-5f);
    world.Step(30);
    EXPECT_FLOAT_EQ(transform.position().x, 2.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndStartValueIsReadWhenItStarts) {
    transform.SetPosition({1, 0, 0});
    Tween move = Tweens::MoveX(transform, 3, 1.0f).SetDelay(0.5f);
    transform.SetPosition({2, 5, 0});  // moved before the tween starts
    world.Step(30);  // delay over, tween starts from x = 2
    world.Step(30);  // halfway
    // OutQuad at half time is 0.75, so x is 2 + 0.75 * (3 - 2) = 2.75. A start read at creation, x
    // = 1, would give 2.5 instead.
    float outQuadHalf = 1 - (1 - 0.5f) * (1 - 0.5f);
    EXPECT_NEAR(transform.position().x, 2 + outQuadHalf, 1e-4f);
    EXPECT_FLOAT_EQ(transform.position().y, 5);  // other axes are left alone
}

TEST_F(TweenTest, CompletesOnTheFrameItsClockReachesTheEnd) {
    bool done = false;
    Tweens::LocalMoveY(transform, 1, 0.5f).OnComplete([&] { done = true; });
    // Half a second is 30 frames. The summed frame times must not fall short of the end through
    // rounding, which would cost a 31st frame.
    world.Step(29);
    EXPECT_FALSE(done);
    world.Step();
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, CallbacksInOrderAndKillOnCompletion) {
    std::vector<std::string> calls;
    Tweens::Scale(transform, 2.0f, 0.1f)
        .OnStart([&] { calls.push_back("start"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // The tween needs 6 frames; the other 4 would show a hook that fired twice.
    world.Step(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_EQ(transform.localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    bool completed = false;
    Tween a = Tweens::MoveX(transform, 10, 1).OnComplete([&] { completed = true; });
    world.Step(6);
    a.Kill();
    // Sampled after the kill, so the second that follows checks that nothing moves the object any
    // more.
    float x = transform.position().x;
    world.Step(60);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(transform.position().x, x);
    EXPECT_FALSE(a.IsActive());

    Tween b = Tweens::MoveY(transform, 4, 1).OnComplete([&] { completed = true; });
    // No frame has run for this tween yet: completing it has to write the end value and call
    // OnComplete within this call.
    b.Kill(true);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(transform.position().y, 4);
}

TEST(TweenLoops, RestartYoyoIncremental) {
    struct Case {
        LoopType type;
        int loops;
        float atEnd;
        float midSecondLoop;
    };
    // Linear 0 -> 1 over 0.5 s per loop; sampled at 0.75 s and after the last loop.
    const Case cases[] = {
        {LoopType::Restart, 2, 1, 0.5f},
        {LoopType::Yoyo, 2, 0, 0.5f},
        {LoopType::Incremental, 2, 2, 1.5f},
    };
    for (const Case& c : cases) {
        engine::testing::World localWorld;
        GameObject& o = GameObject::Create("o");
        Tweens::MoveX(o.transform(), 1, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // At 0.75 s, Restart and Yoyo both read 0.5, one going up and the other coming back. The
        // end tells them apart: 1 against 0. Incremental starts its second loop from 1, hence 1.5
        // and then 2.
        localWorld.Step(45);
        EXPECT_NEAR(o.transform().position().x, c.midSecondLoop, 1e-4f) << static_cast<int>(c.type);
        localWorld.Step(60);
        EXPECT_NEAR(o.transform().position().x, c.atEnd, 1e-4f) << static_cast<int>(c.type);
    }
}

TEST_F(TweenTest, InfiniteLoopsKeepGoing) {
    Tween spin = Tweens::MoveX(transform, 1, 0.1f).SetLoops(-1, LoopType::Yoyo);
    // 600 frames are 10 s, or about 100 loops of 0.1 s.
    world.Step(600);
    EXPECT_TRUE(spin.IsPlaying());
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
    bool done = false;
    // The last argument is a speed here: 3 units at 6 a second take 0.5 s, which is 30 frames.
    Tweens::MoveX(transform, 3, 6).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] { done = true; });
    world.Step(15);  // 0.25 s at 6 units/s
    EXPECT_NEAR(transform.position().x, 1.5f, 1e-4f);
    world.Step(15);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, RealTimeDelayedCallFiresAtTimeScaleZeroGameTimeOneDoesNot) {
    bool real = false, game = false;
    // Set before the calls are made, so the game clock stands still for the whole first part. The
    // final true puts a delayed call on real time.
    Time::SetTimeScale(0);
    Tweens::DelayedCall(object, 0.2f, [&] { real = true; }, true);
    Tweens::DelayedCall(object, 0.2f, [&] { game = true; });
    world.Step(12);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    Time::SetTimeScale(1);
    // The game-time call was held, not dropped. None of its 0.2 s had passed, so it needs the full
    // 12 frames now.
    world.Step(12);
    EXPECT_TRUE(game);
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    GameObject& other = GameObject::Create("doomed");
    bool called = false;
    // OnKill sets the flag too: losing the target skips even the kill hook, unlike a tween that
    // completes.
    Tweens::Move(other.transform(), {5, 0, 0}, 1).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    Tweens::DelayedCall(other, 0.5f, [&] { called = true; });
    world.Step(2);
    Destroy(other);
    world.Step(100);
    EXPECT_FALSE(called);
    // Silence is not enough; the manager must also have let go of both the move and the delayed
    // call.
    EXPECT_EQ(world.scene().tweens().activeCount(), 0u);
}

TEST_F(TweenTest, RotationShortestWayAndBeyond360) {
    GameObject& a = GameObject::Create("a");
    Tweens::Rotate(a.transform(), {0, 270, 0}, 1).SetEase(Ease::Linear);
    GameObject& b = GameObject::Create("b");
    Tweens::Rotate(b.transform(), {0, 270, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    world.Step(30);
    // The short way to 270 goes through 315; written out, it passes 135.
    EXPECT_NEAR(a.transform().eulerAngles().y, 315, 0.05f);
    EXPECT_NEAR(b.transform().eulerAngles().y, 135, 0.05f);
    world.Step(30);
    // Both modes end in the same orientation, so the halfway check is the one that shows the
    // direction taken.
    EXPECT_NEAR(a.transform().eulerAngles().y, 270, 0.05f);
    EXPECT_NEAR(b.transform().eulerAngles().y, 270, 0.05f);
}

TEST_F(TweenTest, RelativeRotationAddsToTheStart) {
    transform.SetRotation(Quaternion::Euler(0, 90, 0));
    // A full turn ends where it began, so a shortest-way rotation would not move at all. A quarter
    // of the time adds 90 to the starting 90.
    Tweens::Rotate(transform, {0, 360, 0}, 1, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
    world.Step(15);
    EXPECT_NEAR(transform.eulerAngles().y, 180, 0.05f);
}

TEST_F(TweenTest, PunchReturnsToTheStartAndJumpLands) {
    transform.SetLocalScale({1, 1, 1});
    Tweens::PunchScale(transform, {0.5f, 0.5f, 0.5f}, 0.5f, 5, 1);
    GameObject& jumper = GameObject::Create("jumper");
    // One hop of height 2 in 1 s. With linear easing the top comes at frame 30, which is 10 + 20
    // steps from here.
    Tweens::Jump(jumper.transform(), {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    world.Step(10);
    EXPECT_NE(transform.localScale(), Vector3(1, 1, 1));
    world.Step(20);
    EXPECT_NEAR(jumper.transform().position().y, 2, 1e-3f);  // top of the hop at half way
    world.Step(40);
    // Exact equality: the punch has to end on the very scale it started from, with no remainder of
    // the last swing.
    EXPECT_EQ(transform.localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(jumper.transform().position(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, PausedPathIsSampledByFractionOfItsLength) {
    Tween path = Tweens::Path(transform, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 2);
    path.Pause();
    // The path is 1 + 3 = 4 long, so half of it is 2: one unit along x and one up. The object
    // stands on the first waypoint, so no leading leg is added.
    EXPECT_EQ(Tweens::PathGetPoint(path, 0.5f), Vector3(1, 1, 0));
    EXPECT_EQ(Tweens::PathGetPoint(path, 1.0f), Vector3(1, 3, 0));
    world.Step(30);
    EXPECT_EQ(transform.position(), Vector3(0, 0, 0));  // paused: nothing moves
    path.Play();
    world.Step(200);
    EXPECT_EQ(transform.position(), Vector3(1, 3, 0));
}

TEST_F(TweenTest, SequenceAppendsJoinsInsertsAndCallsBack) {
    GameObject& other = GameObject::Create("other");
    std::vector<std::string> calls;
    TweenSequence sequence = Tweens::Sequence(object);
    // On the timeline the two joined moves fill 0 to 0.5 s, "after first" sits at 0.5, the
    // interval lasts until 0.75 and the second move runs to 1.25. InsertCallback takes an absolute
    // time and leaves the others in place, so "early" comes first although it was added last.
    sequence.Append(Tweens::MoveX(transform, 1, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(other.transform(), 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { calls.push_back("after first"); })
        .AppendInterval(0.25f)
        .Append(Tweens::MoveX(transform, 3, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.1f, [&] { calls.push_back("early"); });
    sequence.OnComplete([&] { calls.push_back("done"); });
    world.Step(15);
    EXPECT_NEAR(transform.position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(other.transform().position().y, 0.5f, 1e-4f);
    world.Step(30);  // 0.75 s: in the interval
    EXPECT_FLOAT_EQ(transform.position().x, 1);
    world.Step(15);  // 1.0 s: the second move, from 1 to 3, halfway
    EXPECT_NEAR(transform.position().x, 2, 1e-4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "after first"}));
    // Called at 1.0 s with the second move halfway, so completion has to carry x from 2 to 3 as
    // well as run OnComplete.
    sequence.Complete();
    EXPECT_FLOAT_EQ(transform.position().x, 3);
    EXPECT_EQ(calls.back(), "done");
}

TEST_F(TweenTest, GetterSetterAndVirtualTweensAndAwaitingCompletion) {
    float value = 0;
    // The getter supplies the start, 0, and the setter receives each new value; a quarter second
    // into half a second gives 5.
    Tweens::To<float>(object, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.5f).SetEase(Ease::Linear);
    std::vector<float> seen;
    // Finishes after 6 of the 15 frames, so the last value seen has to be the end value itself.
    Tweens::Virtual(object, 1, 0, 0.1f, [&](float v) { seen.push_back(v); });
    world.Step(15);
    EXPECT_NEAR(value, 5, 1e-4f);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), 0);

    struct Awaiter : Behaviour {
        Sequence MoveThenMark() {
            // The coroutine is suspended here until the tween is over, so the next line records
            // the frame on which it resumes.
            co_await Tweens::MoveX(transform(), 1, 0.2f);
            markedAt = Time::frameCount();
        }
        long long markedAt = -1;
    };
    auto& awaiter = GameObject::Create("awaiter").AddComponent<Awaiter>();
    long long startFrame = Time::frameCount();
    awaiter.StartSequence(awaiter.MoveThenMark());
    world.Step(15);
    // 0.2 s is 12 frames. The coroutine must go on in the very frame that finishes the tween, not
    // one later.
    EXPECT_EQ(awaiter.markedAt, startFrame + 12);
}

TEST_F(TweenTest, KillByTarget) {
    Tween a = Tweens::MoveX(transform, 1, 1);
    Tween b = Tweens::Scale(transform, 2.0f, 1);
    // The result is the number of tweens ended, here the move and the scale on one transform.
    EXPECT_EQ(Tweens::Kill(transform), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
}

// A transform tween re-targeted to another object still writes into its own transform: it has
// to die with either. Destroying the transform's object frees what it writes into (a
// use-after-free the sanitizer build reports; in Release the tween just runs on).
TEST(TweenBinding, DiesWithTheObjectItWritesAndWithItsSetTarget) {
    enum class Doomed { Written, Target };
    for (Doomed doomed : {Doomed::Written, Doomed::Target}) {
        engine::testing::World world;
        GameObject& mover = GameObject::Create("mover");
        GameObject& owner = GameObject::Create("owner");
        bool called = false;
        // OnUpdate sets the flag on every frame the tween runs, so a flag that stays false means
        // it is no longer updated at all.
        Tween move = Tweens::Move(mover.transform(), {5, 0, 0}, 1)
                         .SetTarget(owner)
                         .OnUpdate([&] { called = true; })
                         .OnComplete([&] { called = true; });
        world.Step(2);
        Destroy(doomed == Doomed::Written ? mover : owner);
        world.Step();
        // The step above gives the destruction time to take effect. Hooks that run during it are
        // not counted, only those that come later.
        called = false;
        world.Step(100);
        EXPECT_FALSE(called) << static_cast<int>(doomed);
        EXPECT_FALSE(move.IsActive()) << static_cast<int>(doomed);
    }
}

TEST(TweenBinding, SetTargetDecidesWhichObjectKillFinds) {
    engine::testing::World world;
    GameObject& mover = GameObject::Create("mover");
    GameObject& owner = GameObject::Create("owner");
    Tween move = Tweens::MoveX(mover.transform(), 1, 1).SetTarget(owner);
    // SetTarget replaces the binding used for lookup: the transform the tween still writes into no
    // longer finds it.
    EXPECT_EQ(Tweens::Kill(mover.transform()), 0);
    EXPECT_EQ(Tweens::Kill(owner), 1);
    EXPECT_FALSE(move.IsActive());
}

// Hooks that end their own tween, on the frame it reaches its end and before, at frame times
// that do not divide its duration.
TEST(TweenReentrancy, HooksThatEndTheirOwnTween) {
    enum class Action { Kill, KillCompleting, Complete };
    struct Case {
        Action action;
        bool onLastFrameOnly;
        int completes;
        float endX;  // NaN: left where it was
    };
    const float kLeft = std::nanf("");
    const Case cases[] = {
        {Action::Kill, true, 0, kLeft},
        {Action::KillCompleting, true, 1, 1},
        {Action::Complete, true, 1, 1},
        {Action::Kill, false, 0, kLeft},
        {Action::KillCompleting, false, 1, 1},
        {Action::Complete, false, 1, 1},
    };
    // Frames of 1/60 s land on the end, 30 of them making 0.5 s. The other two run past it: 39 *
    // 0.013 = 0.507 and 8 * 0.07 = 0.56.
    for (double frame : {1.0 / 60, 0.013, 0.07}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "frame " << frame << " action " << static_cast<int>(c.action)
                                              << " last frame only " << c.onLastFrameOnly);
            engine::testing::World world(frame);
            GameObject& o = GameObject::Create("o");
            int depth = 0, completes = 0, kills = 0;
            bool runaway = false;
            // Declared before it is assigned because the hook captures the handle by reference and
            // uses it to end the tween from inside.
            Tween tween;
            tween = Tweens::MoveX(o.transform(), 1, 0.5f)
                        .SetEase(Ease::Linear)
                        .OnUpdate([&] {
                            // Completing renders the end and updates once more, from inside this hook.
                            if (depth >= 2) {
                                // Depth 0 is the normal update and depth 1 the one caused by
                                // completing, where the action is tried again. A third level means
                                // the tween keeps re-entering itself, and returning here turns
                                // endless recursion into a failed check.
                                runaway = true;
                                return;
                            }
                            // The small margin absorbs float rounding in the elapsed time. When
                            // the case is not limited to the last frame, the action fires on the
                            // first update.
                            bool last = tween.Elapsed() >= tween.Duration() - 1e-5f;
                            if (c.onLastFrameOnly && !last) return;
                            ++depth;
                            switch (c.action) {
                            case Action::Kill: tween.Kill(); break;
                            case Action::KillCompleting: tween.Kill(true); break;
                            case Action::Complete: tween.Complete(); break;
                            }
                            --depth;
                        })
                        .OnComplete([&] { ++completes; })
                        .OnKill([&] { ++kills; });
            world.StepSeconds(1);
            EXPECT_EQ(completes, c.completes);
            // Whichever way the tween ends, and although the nested update may repeat the action,
            // the kill hook runs exactly once.
            EXPECT_EQ(kills, 1);
            EXPECT_FALSE(runaway);
            EXPECT_FALSE(tween.IsActive());
            // NaN equals nothing, itself included, so cases with no fixed end position are
            // recognised with isnan and skipped.
            if (!std::isnan(c.endX)) {
                EXPECT_FLOAT_EQ(o.transform().position().x, c.endX);
            }
        }
    }
}

} // namespace

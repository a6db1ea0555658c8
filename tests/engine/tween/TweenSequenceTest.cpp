/*
 * Checks how a tween sequence lays its elements out in time, repeats them, and behaves when a
 * callback changes it during play. Each test builds a World, creates objects in it, assembles a
 * sequence and then steps the world, which advances the clock and runs tweens and callbacks. The
 * callbacks write to locals captured by reference, so those locals must outlive the stepping.
 * Layout tests compare recorded times, loop tests compare order and counts, and the reentrancy
 * tests look mainly at what did not run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

TEST(TweenSequenceLayout, SpeedBasedElementTakesItsDurationFromTheDistanceAtLayout) {
    struct Case {
        float startX, endX, speed, expectedSeconds;
    };
    // Seconds are distance over speed, whichever way the move goes: 2 units at 4 a second take 0.5
    // s, and 3 units back at 2 a second take 1.5 s.
    const Case cases[] = {
        {0, 2, 4, 0.5f},
        {3, 0, 2, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.startX << " -> " << c.endX << " at " << c.speed);
        engine::testing::World world;
        GameObject& o = GameObject::Create("o");
        o.transform().SetPosition({c.startX, 0, 0});
        // Stays at -1 if the callback never runs, so the time check below fails.
        double calledAt = -1;
        TweenSequence sequence = Tweens::Sequence(o);
        sequence.Append(Tweens::MoveX(o.transform(), c.endX, c.speed).SetSpeedBased().SetEase(Ease::Linear))
            .AppendCallback([&] { calledAt = Time::timeAsDouble(); });
        // Read before the first step: the distance must already be resolved when the element is
        // appended, or the callback behind it would have no position.
        EXPECT_NEAR(sequence.Duration(), c.expectedSeconds, 1e-5);
        world.StepSeconds(c.expectedSeconds / 2);
        EXPECT_NEAR(o.transform().position().x, (c.startX + c.endX) / 2, 1e-4f);
        world.StepSeconds(c.expectedSeconds + 1);
        // Both durations are whole numbers of frames, 30 and 90, so the callback's time can be
        // compared without a frame of slack.
        EXPECT_NEAR(calledAt, c.expectedSeconds, 1e-5);
        EXPECT_FLOAT_EQ(o.transform().position().x, c.endX);
    }
}

// A join starts with the last element added, whichever way it was added.
TEST(TweenSequenceLayout, JoinStartsWithTheLastElementAdded) {
    struct Case {
        const char* name;
        std::function<void(TweenSequence&, Transform&)> build;
        double joinedStartsAt;
    };
    // An expected time is the start of the last element, not its end: after a move of 0.5 s and an
    // interval of 0.25 s the join starts at 0.5, not 0.75. An inserted callback counts as well,
    // even at 0.35 inside a running move.
    const Case cases[] = {
        {"after append", [](TweenSequence& s, Transform& t) { s.AppendInterval(0.2f).Append(Tweens::MoveX(t, 1, 0.5f)); },
         0.2},
        {"after insert", [](TweenSequence& s, Transform& t) { s.Insert(0.3f, Tweens::MoveX(t, 1, 0.5f)); }, 0.3},
        {"after insert behind an append",
         [](TweenSequence& s, Transform& t) { s.Append(Tweens::MoveX(t, 1, 0.5f)).Insert(1.0f, Tweens::MoveY(t, 1, 0.5f)); },
         1.0},
        {"after join", [](TweenSequence& s, Transform& t) { s.Insert(0.4f, Tweens::MoveX(t, 1, 0.5f)).Join(Tweens::MoveY(t, 1, 1)); },
         0.4},
        {"after interval", [](TweenSequence& s, Transform& t) { s.Append(Tweens::MoveX(t, 1, 0.5f)).AppendInterval(0.25f); },
         0.5},
        {"after callback",
         [](TweenSequence& s, Transform& t) { s.Append(Tweens::MoveX(t, 1, 0.5f)).InsertCallback(0.35f, [] {}); }, 0.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        GameObject& o = GameObject::Create("o");
        GameObject& joined = GameObject::Create("joined");
        double startedAt = -1;
        TweenSequence sequence = Tweens::Sequence(o);
        c.build(sequence, o.transform());
        // The joined tween moves an object of its own, so it cannot disturb the elements it is
        // timed against.
        sequence.Join(Tweens::MoveZ(joined.transform(), 1, 0.1f).OnStart([&] { startedAt = Time::timeAsDouble(); }));
        world.StepSeconds(2);
        // A start shows up on a frame, so it may be seen up to one frame late, but the next line
        // does not let it be early.
        EXPECT_NEAR(startedAt, c.joinedStartsAt, 1.0 / 60 + 1e-5);
        EXPECT_GE(startedAt, c.joinedStartsAt - 1e-5);
    }
}

// [callback, move 0.5 s, callback, interval 0.5 s, callback] looped: every callback once a
// loop, at any frame time. The sequence runs on real time so that long frames, which the game
// clock would cut short, cross several loops at once.
TEST(TweenSequenceLoops, EachCallbackFiresOnceALoopAtAnyFrameTime) {
    for (LoopType type : {LoopType::Restart, LoopType::Incremental}) {
        // One loop lasts 1 s. A 1.7 s frame crosses a loop boundary and a 5 s frame covers all
        // three loops in a single step.
        for (double frame : {1.0 / 60, 0.013, 1.0 / 30, 0.25, 0.5, 1.7, 5.0}) {
            SCOPED_TRACE(::testing::Message() << "frame " << frame << " loop type " << static_cast<int>(type));
            engine::testing::World world(frame);
            GameObject& o = GameObject::Create("o");
            std::vector<std::string> calls;
            int stepCompletes = 0, completes = 0;
            TweenSequence sequence = Tweens::Sequence(o);
            sequence.AppendCallback([&] { calls.push_back("start"); })
                .Append(Tweens::MoveX(o.transform(), 1, 0.5f).SetEase(Ease::Linear))
                .AppendCallback([&] { calls.push_back("moved"); })
                .AppendInterval(0.5f)
                .AppendCallback([&] { calls.push_back("end"); });
            sequence.SetLoops(3, type).SetUpdate(true);
            sequence.OnStepComplete([&] { ++stepCompletes; }).OnComplete([&] { ++completes; });
            world.StepSeconds(4);
            std::vector<std::string> expected;
            for (int loop = 0; loop < 3; ++loop) expected.insert(expected.end(), {"start", "moved", "end"});
            // The comparison checks order too: "end" of one loop and "start" of the next fall on
            // the same instant and must not swap.
            EXPECT_EQ(calls, expected);
            EXPECT_EQ(stepCompletes, 3);
            EXPECT_EQ(completes, 1);
            // The end is 1 for Incremental as well: looping the sequence that way does not add up
            // the nested move.
            EXPECT_FLOAT_EQ(o.transform().position().x, 1);
        }
    }
}

TEST(TweenSequenceLoops, NestedLoopingTweenRewindsWithEachLoopOfItsSequence) {
    engine::testing::World world(0.07);
    GameObject& o = GameObject::Create("o");
    int childStepCompletes = 0, childCompletes = 0;
    TweenSequence sequence = Tweens::Sequence(o);
    sequence.Append(Tweens::MoveX(o.transform(), 1, 0.2f)
                        .SetLoops(2)
                        .OnStepComplete([&] { ++childStepCompletes; })
                        .OnComplete([&] { ++childCompletes; }));
    sequence.SetLoops(3);
    world.StepSeconds(2);
    // The child loops twice in each of the three sequence loops, which makes 6 steps but only 3
    // completions. The whole run takes 1.2 s, and frames of 0.07 s do not line up with the child's
    // 0.2 s loops.
    EXPECT_EQ(childStepCompletes, 6);
    EXPECT_EQ(childCompletes, 3);
}

// Callbacks that change their own sequence while it plays it.
TEST(TweenSequenceReentrancy, CallbackThatKillsItsSequenceEndsItThere) {
    engine::testing::World world;
    GameObject& o = GameObject::Create("o");
    std::vector<std::string> calls;
    TweenSequence sequence = Tweens::Sequence(o);
    // The three callbacks share time 0, so "after" would run in the same frame if the kill did not
    // stop the walk at once.
    sequence.AppendCallback([&] { calls.push_back("first"); })
        .AppendCallback([&] {
            calls.push_back("killer");
            sequence.Kill();
        })
        .AppendCallback([&] { calls.push_back("after"); })
        .Append(Tweens::MoveX(o.transform(), 1, 0.5f));
    sequence.OnComplete([&] { calls.push_back("complete"); });
    world.Step(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "killer"}));
    EXPECT_FLOAT_EQ(o.transform().position().x, 0);
}

// Growing the element list while it is being walked would move the running callback (a
// use-after-free under the sanitizer build); a playing sequence takes no new elements.
TEST(TweenSequenceReentrancy, PlayingSequenceRefusesNewElements) {
    engine::testing::World world;
    GameObject& o = GameObject::Create("o");
    int calls = 0;
    TweenSequence sequence = Tweens::Sequence(o);
    sequence.AppendCallback([&] {
        ++calls;
        // An element that was accepted would raise calls when it ran, so a final count of 1 shows
        // that none of the eight was kept.
        for (int i = 0; i < 8; ++i) sequence.AppendCallback([&] { ++calls; });
    });
    // Keeps the sequence playing beyond the instant of its first callback.
    sequence.AppendInterval(0.5f);
    world.Step(60);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "playing tween sequence"));
}

} // namespace

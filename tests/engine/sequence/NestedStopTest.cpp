/*
 * Stops a tree of nested sequences in three ways and at various points, then checks which steps
 * were recorded. Nest holds the coroutines and a log of steps; the NestedStop fixture starts one
 * of them, runs frames, reactivates the owner and runs more. A test compares the whole log, so a
 * step too many fails it as surely as a missing one. The sequences hand a parent's local down by
 * reference, which ties the results to the order in which frames are destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/sequence/Awaitables.h"
#include "engine/sequence/SequenceScheduler.h"
#include "tests/support/World.h"

using namespace engine;

// Stops of nested sequences, most from inside a running segment: the command hand-over
// deactivates the owner from a nested step, and a step may stop its parent through a handle.
// A child reads its parent's frame after the stop; reading it freed is certain to fail only
// under the sanitizer configuration (Release may read stale bytes that still look right).

namespace {

enum class StopBy { DeactivatingTheOwner, StoppingAllOfTheOwner, StoppingTheHandle };

// Its result becomes part of the generated test names, so it must stay free of spaces and
// punctuation.
const char* Describe(StopBy how) {
    switch (how) {
    case StopBy::DeactivatingTheOwner: return "DeactivatingTheOwner";
    case StopBy::StoppingAllOfTheOwner: return "StoppingAllOfTheOwner";
    case StopBy::StoppingTheHandle: return "StoppingTheHandle";
    }
    return "?";
}

// Text on the heap is released with the string, so a read after the parent's frame is gone touches
// freed memory. A short string could sit inside the frame itself.
const std::string kParentText = "a text of the parent's, long enough to live on the heap";

class Nest : public Behaviour {
public:
    std::vector<std::string> steps;
    SequenceHandle top;
    StopBy how = StopBy::DeactivatingTheOwner;

    // Called from inside a running segment by most sequences here, and from the test body by
    // StoppedFromOutside.
    void StopTop() {
        switch (how) {
        case StopBy::DeactivatingTheOwner: gameObject().SetActive(false); break;
        case StopBy::StoppingAllOfTheOwner: StopAllSequences(); break;
        case StopBy::StoppingTheHandle: top.Stop(); break;
        }
    }

    // The parent waits a frame first, so that `top` is set before any stop.
    Sequence Parent(int depth, bool waitsBeforeStop, bool waitsAfterStop) {
        // Lives in this coroutine's frame, so the references below are valid only as long as that
        // frame is.
        std::string text = kParentText;
        co_await NextFrame();
        co_await Descendant(text, depth, waitsBeforeStop, waitsAfterStop);
        // Steps that say "resumed" are traps: a stopped sequence must not reach them, and the
        // expected logs leave them out.
        steps.push_back("parent resumed");
        co_await NextFrame();
        steps.push_back("parent resumed again");
    }

    // Hands the parent's local on by reference, as game code does, down to the one that stops.
    Sequence Descendant(const std::string& text, int depth, bool waitsBeforeStop, bool waitsAfterStop) {
        // Depth 3 makes two middle levels, for 3 and 2, and the level at depth 1 does the
        // stopping.
        if (depth > 1) {
            co_await Descendant(text, depth - 1, waitsBeforeStop, waitsAfterStop);
            steps.push_back("middle resumed");
            co_return;
        }
        steps.push_back("child began");
        // With this wait the stop comes from a segment the scheduler resumed; without it, from the
        // segment that the parent's co_await started.
        if (waitsBeforeStop) co_await NextFrame();
        StopTop();
        // Runs after the stop but in the same segment, so the parent's frame has to be kept until
        // this segment ends.
        steps.push_back("child read: " + text);
        if (waitsAfterStop) {
            co_await NextFrame();
            steps.push_back("child resumed");
        }
    }

    // Its guard, going with its frame, still reads the parent's local.
    Sequence GuardedChild(const std::string& text) {
        struct Guard {
            Nest& nest;
            const std::string& text;
            // Runs when the child's frame is destroyed. The text belongs to the parent, so the
            // child's frame has to go first.
            ~Guard() { nest.steps.push_back("guard read: " + text); }
        } guard{*this, text};
        co_await NextFrame();
        steps.push_back("child resumed");
    }

    Sequence ParentOfGuarded() {
        std::string text = kParentText;
        co_await GuardedChild(text);
        steps.push_back("parent resumed");
    }

    Sequence StopsItselfThenAwaits(bool childWaits) {
        co_await NextFrame();
        StopTop();
        steps.push_back("stopped");
        // The sequence is already stopped here, so the await must not even begin the child: "child
        // began" is not in the expected log.
        if (childWaits) co_await WaitingChild();
        else co_await ImmediateChild();
        steps.push_back("ran past the await");
    }

    Sequence WaitingChild() {
        steps.push_back("child began");
        co_await NextFrame();
        steps.push_back("child resumed");
    }

    Sequence ImmediateChild() {
        steps.push_back("child began");
        co_return;
    }
};

class NestedStop : public ::testing::Test {
protected:
    void StartParent(StopBy how, int depth, bool waitsBeforeStop, bool waitsAfterStop) {
        // Set before starting, because StartSequence runs the first segment at once.
        nest.how = how;
        nest.top = nest.StartSequence(nest.Parent(depth, waitsBeforeStop, waitsAfterStop));
    }

    void StartSelfStopper(StopBy how, bool childWaits) {
        nest.how = how;
        nest.top = nest.StartSequence(nest.StopsItselfThenAwaits(childWaits));
    }

    // Lets the frames run, and brings a deactivated owner back: nothing may resume either way.
    void RunOnAndReactivate() {
        // Three frames cover the longest path: the parent goes on in frame 1, the child stops it
        // in frame 2, and a wrong resume would show in frame 3.
        world.Step(3);
        object.SetActive(true);
        world.Step(3);
    }

    engine::testing::World world;
    // These initialisers run in declaration order: the object is created after the world, and the
    // component is added to that object.
    GameObject& object = GameObject::Create("nest");
    Nest& nest = object.AddComponent<Nest>();
};

const auto kEveryStop =
    ::testing::Values(StopBy::DeactivatingTheOwner, StopBy::StoppingAllOfTheOwner, StopBy::StoppingTheHandle);

std::string NameOf(const ::testing::TestParamInfo<StopBy>& info) { return Describe(info.param); }

class ChildStopsItsParent : public NestedStop,
                            public ::testing::WithParamInterface<std::tuple<StopBy, bool, bool>> {};

TEST_P(ChildStopsItsParent, ChildFinishesItsSegmentAndNothingResumes) {
    auto [how, waitsBeforeStop, waitsAfterStop] = GetParam();
    StartParent(how, 1, waitsBeforeStop, waitsAfterStop);
    RunOnAndReactivate();
    EXPECT_EQ(nest.steps, (std::vector<std::string>{"child began", "child read: " + kParentText}));
    EXPECT_FALSE(nest.top.IsRunning());
    EXPECT_EQ(world.scene().sequences().runningCount(), 0u);
}

// Three ways to stop, each with and without a wait before and after it, make 12 cases.
INSTANTIATE_TEST_SUITE_P(Table, ChildStopsItsParent,
                         ::testing::Combine(kEveryStop, ::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(Describe(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) ? "_InALaterSegment" : "_InItsFirstSegment") +
                                    (std::get<2>(info.param) ? "_ThenWaits" : "_ThenReturns");
                         });

class GrandchildStopsTheTop : public NestedStop, public ::testing::WithParamInterface<StopBy> {};

TEST_P(GrandchildStopsTheTop, EveryLevelGoesAndNoneResumes) {
    // The stop comes two levels below the first descendant, in a later segment, and the stopper
    // then returns. That return must not wake the middle levels waiting on it.
    StartParent(GetParam(), 3, true, false);
    RunOnAndReactivate();
    EXPECT_EQ(nest.steps, (std::vector<std::string>{"child began", "child read: " + kParentText}));
    EXPECT_EQ(world.scene().sequences().runningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, GrandchildStopsTheTop, kEveryStop, NameOf);

class StoppedFromOutside : public NestedStop, public ::testing::WithParamInterface<StopBy> {};

TEST_P(StoppedFromOutside, ChildFrameGoesBeforeItsParents) {
    nest.how = GetParam();
    nest.top = nest.StartSequence(nest.ParentOfGuarded());
    // No segment is running now, as the child is suspended at its wait, so the frames can go
    // without waiting for one to finish.
    nest.StopTop();
    RunOnAndReactivate();
    // A single entry: the guard ran once, with the text still readable, and neither sequence
    // resumed.
    EXPECT_EQ(nest.steps, (std::vector<std::string>{"guard read: " + kParentText}));
}

INSTANTIATE_TEST_SUITE_P(Table, StoppedFromOutside, kEveryStop, NameOf);

class StoppedSegmentAwaitsAChild : public NestedStop,
                                   public ::testing::WithParamInterface<std::tuple<StopBy, bool>> {};

TEST_P(StoppedSegmentAwaitsAChild, StartsNothingAndGoesNoFurther) {
    auto [how, childWaits] = GetParam();
    StartSelfStopper(how, childWaits);
    RunOnAndReactivate();
    EXPECT_EQ(nest.steps, (std::vector<std::string>{"stopped"}));
    EXPECT_FALSE(world.HasLog(LogLevel::Warning, ""));
    EXPECT_EQ(world.scene().sequences().runningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, StoppedSegmentAwaitsAChild, ::testing::Combine(kEveryStop, ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(Describe(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) ? "_ChildThatWaits" : "_ChildThatNeverWaits");
                         });

} // namespace

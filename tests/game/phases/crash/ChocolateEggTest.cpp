/*
 * Checks how a shell of connected parts collapses. A kill makes each enabled shell look for live
 * parts with at most one live neighbour; such a part dies and starts a nested run from the first
 * part, until none is left to fall. The tests build shells from neighbour lists such as chains,
 * rings and full connections, kill chosen parts, and compare survivors, death order and completion
 * counts. Depth-based collider switching and hiding are covered as well.
 */
#include "game/phases/crash/ChocolateEgg.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "tests/game/phases/crash/ShellFixture.h"

namespace crashtest {
namespace {

class ChocolateEggTest : public ShellFixture {
protected:
    // Counts the raises of `shell`'s completion.
    int& CountCompletions(ChocolateEgg& shell) {
        // Each counter lives on the heap, so its address stays valid when the vector grows. Both
        // the handler and the returned reference depend on that once a test counts two shells.
        auto& count = completions.emplace_back(std::make_unique<int>(0));
        shell.OnAllPartKilled.Add([counter = count.get()] { ++*counter; });
        return *count;
    }

    std::vector<std::unique_ptr<int>> completions;
};

TEST_F(ChocolateEggTest, OneKillInAChainOfFiveKillsTheWholeChainAndCompletesOnce) {
    ChocolateEgg& shell = BuildShell(Chain(5));
    int& completed = CountCompletions(shell);

    Part(shell, 2).Kill(true);

    EXPECT_EQ(LiveCount(shell), 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(ChocolateEggTest, NestedCascadesKillDepthFirstRestartingAtTheFirstPart) {
    // In a ring each part has two neighbours: the death of 3 frees 2, whose death frees 1
    // before the loop ever reaches 4.
    ChocolateEgg& shell = BuildShell(Ring(6));
    recorded = &shell;
    int& completed = CountCompletions(shell);

    Part(shell, 3).Kill(true);

    // Killing 3 leaves 2 with only 1 alive beside it. After 2, 1 and 0 have fallen in turn, 4 has
    // only 5 left and goes, then 5 with no live neighbour.
    EXPECT_EQ(deaths, (std::vector<int>{3, 2, 1, 0, 4, 5}));
    EXPECT_EQ(completed, 1) << "raised by the innermost run only";
}

TEST_F(ChocolateEggTest, APartWithFourLiveNeighboursSurvivesTwoDeaths) {
    // Part 0 touches 1 to 4; those touch each other and 0, so no cascade starts.
    ChocolateEgg& shell = BuildShell(Neighbours{{1, 2, 3, 4}, {0, 2, 3, 4}, {0, 1, 3, 4}, {0, 1, 2, 4}, {0, 1, 2, 3}});

    Part(shell, 1).Kill(true);
    Part(shell, 2).Kill(true);
    EXPECT_FALSE(Part(shell, 0).IsKilled());
    // Five parts all touch each other, so two deaths leave three with two live neighbours each,
    // one more than the rule needs to kill.
    EXPECT_EQ(LiveCount(shell), 3);

    Part(shell, 3).Kill(true);
    EXPECT_EQ(LiveCount(shell), 0) << "one live neighbour left: 0 and 4 fall";
}

TEST_F(ChocolateEggTest, TheMinimumRuleKillsEveryPartOnceTenOrFewerAreLeft) {
    ChocolateEgg& shell = BuildShell<ChocolateEgg>(FullyConnected(15), {}, [](ChocolateEgg& egg) {
        egg.checkForMinimum = true;
    });
    int& completed = CountCompletions(shell);

    for (int i = 0; i < 4; ++i) Part(shell, i).Kill(true);
    // Four kills out of 15 leave 11, still above the limit. The fifth brings it to 10 and the rest
    // fall with it.
    EXPECT_EQ(LiveCount(shell), 11);
    EXPECT_EQ(completed, 0);

    Part(shell, 4).Kill(true);
    EXPECT_EQ(LiveCount(shell), 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(ChocolateEggTest, WithoutTheMinimumRuleAFullyConnectedShellLosesOnlyWhatIsKilled) {
    ChocolateEgg& shell = BuildShell(FullyConnected(15));
    for (int i = 0; i < 12; ++i) Part(shell, i).Kill(true);
    // Each of the three survivors still has two live neighbours, so without the minimum rule
    // nothing else falls.
    EXPECT_EQ(LiveCount(shell), 3);
}

TEST_F(ChocolateEggTest, AnIsolatedPartDiesAtAKillInAnotherEnabledShellAndCompletesItsShell) {
    ChocolateEgg& first = BuildShell(FullyConnected(15));
    // One part with an empty neighbour list. It has no live neighbour from the start, yet it
    // stands until a kill somewhere triggers a check.
    ChocolateEgg& second = BuildShell(Neighbours{{}}, {0, 5, 0});
    int& firstCompleted = CountCompletions(first);
    int& secondCompleted = CountCompletions(second);

    Part(first, 0).Kill(true);

    EXPECT_TRUE(Part(second, 0).IsKilled());
    EXPECT_EQ(secondCompleted, 1);
    EXPECT_EQ(LiveCount(first), 14);
    EXPECT_EQ(firstCompleted, 0);
}

TEST_F(ChocolateEggTest, OnlyEnabledShellsTakePartInCascades) {
    ChocolateEgg& first = BuildShell(FullyConnected(15));
    ChocolateEgg& second = BuildShell(Neighbours{{}}, {0, 5, 0});
    second.SetEnabled(false);

    Part(first, 0).Kill(true);
    EXPECT_FALSE(Part(second, 0).IsKilled());

    // A shell that was disabled during a kill does not take part in it; the next kill after it is
    // enabled again reaches it.
    second.SetEnabled(true);
    Part(first, 1).Kill(true);
    EXPECT_TRUE(Part(second, 0).IsKilled());
}

TEST_F(ChocolateEggTest, CompletionIsNeverRaisedAgainByLaterKillsElsewhere) {
    ChocolateEgg& small = BuildShell(Chain(3));
    ChocolateEgg& big = BuildShell(FullyConnected(15), {0, 5, 0});
    int& completed = CountCompletions(small);

    Part(small, 0).Kill(true);
    // Chain(3) falls completely from its end: without 0, part 1 has only 2 left, and then 2 has
    // nobody.
    ASSERT_EQ(completed, 1);
    for (int i = 0; i < 5; ++i) Part(big, i).Kill(true);
    EXPECT_EQ(completed, 1);
}

TEST_F(ChocolateEggTest, AShellWithoutPartsCompletesAtTheFirstKillAnywhere) {
    // With no parts the condition for completion already holds, but it is only tested when a kill
    // happens, so plain stepping raises nothing.
    ChocolateEgg& empty = BuildShell(Neighbours{});
    ChocolateEgg& other = BuildShell(FullyConnected(15), {0, 5, 0});
    int& completed = CountCompletions(empty);
    world.Step();
    EXPECT_EQ(completed, 0);

    Part(other, 0).Kill(true);
    EXPECT_EQ(completed, 1);
}

TEST_F(ChocolateEggTest, TheDepthRuleSwitchesLivePartsByTheirDistanceBeyondTheHolder) {
    ChocolateEgg& shell = BuildShell(FullyConnected(15));
    struct Case {
        float beyond;
        bool enabled;
    };
    // The four offsets are measured along z from the holder and place the limit between 0.1, still
    // enabled, and 0.25, already disabled. A negative offset lies on the near side and stays
    // enabled.
    const Case cases[] = {{0.3f, false}, {0.1f, true}, {-0.5f, true}, {0.25f, false}};
    for (int i = 0; i < 4; ++i) {
        engine::Vector3 at = Part(shell, i).transform().position();
        at.z = holder->transform().position().z + cases[i].beyond;
        Part(shell, i).transform().SetPosition(at);
    }
    Part(shell, 10).Kill(false);
    // The dead part is put level with the holder, where a live one would have its collider
    // switched on. Staying off shows that the rule skips it.
    Part(shell, 10).transform().SetPosition({0, 0, holder->transform().position().z});

    world.Step();

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Part(shell, i).meshCollider->enabled(), cases[i].enabled) << "beyond " << cases[i].beyond;
    EXPECT_FALSE(Part(shell, 10).meshCollider->enabled()) << "dead parts are left alone";

    shell.updateColliders = false;
    Part(shell, 1).transform().SetPosition({0, 0, 5});
    world.Step();
    // With updating off, part 1 keeps the state it got in the earlier step, wherever it is moved.
    EXPECT_TRUE(Part(shell, 1).meshCollider->enabled());
}

TEST_F(ChocolateEggTest, HidePartsDeactivatesEveryPartWhereverItHangs) {
    ChocolateEgg& shell = BuildShell(FullyConnected(15));
    // One part is dead before the call, so hiding has to reach dead and live parts alike.
    Part(shell, 0).Kill(true);
    shell.HideParts();
    for (const auto& part : shell.EggParts()) EXPECT_FALSE(part->gameObject().activeSelf());
}

TEST_F(ChocolateEggTest, AGoneNeighbourCountsAsDeadAndBreaksNothing) {
    ChocolateEgg& shell = BuildShell(Chain(3));
    ChocolateEgg& other = BuildShell(FullyConnected(15), {0, 5, 0});
    engine::Destroy(Part(shell, 0).gameObject());
    // The step lets the destruction take effect, so the neighbour is really gone before the next
    // check.
    world.Step();

    // The kill happens in the other shell, so 1 and 2 can only die through the cascade: 1 has just
    // 2 left beside it, and then 2 has none.
    Part(other, 0).Kill(true);

    EXPECT_TRUE(Part(shell, 1).IsKilled());
    EXPECT_TRUE(Part(shell, 2).IsKilled());
}

} // namespace
} // namespace crashtest

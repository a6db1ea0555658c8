/*
 * Checks that GameDebug shows and hides the debug console on the C key or a three-finger hold, and
 * keeps its own flag in step with the console. The tests feed input events, step the world and
 * read a list of timed visibility changes that the fixture collects through the console's event.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/app/DebugConsole.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "game/core/GameDebug.h"
#include "tests/support/World.h"

namespace {

using engine::DebugConsole;

// The process's console, hidden before and after, with its visibility changes timed.
class GameDebugTest : public ::testing::Test {
protected:
    GameDebugTest() {
        // The console outlives a single test, so it is hidden before the listener is added;
        // otherwise a console left open would put a change in the list.
        console.Hide();
        token = console.OnVisibilityChanged.Add([this](bool visible) { changes.emplace_back(engine::Time::time(), visible); });
        debug = &engine::GameObject::Create("GameDebug").AddComponent<GameDebug>();
    }
    ~GameDebugTest() override {
        // The listener captures this fixture, so it must go before the fixture does, and before
        // the Hide below would call it again.
        console.OnVisibilityChanged.Remove(token);
        console.Hide();
    }

    // Down and up fall in separate frames, so a following call counts as a new press.
    void PressC() {
        input.KeyDown(engine::KeyCode::C);
        world.Step();
        input.KeyUp(engine::KeyCode::C);
        world.Step();
    }

    DebugConsole& console = DebugConsole::Instance();
    engine::testing::World world;
    // This initialiser uses world, so world must stay declared above it.
    engine::InputSystem& input = world.scene().System<engine::InputSystem>();
    GameDebug* debug = nullptr;
    engine::EventToken token;
    std::vector<std::pair<float, bool>> changes;
};

TEST_F(GameDebugTest, KeyCTogglesTheConsoleOncePerPress) {
    PressC();
    EXPECT_TRUE(console.IsVisible());
    EXPECT_TRUE(debug->isShow);
    world.Step(10); // held or not, nothing more
    PressC();
    EXPECT_FALSE(console.IsVisible());
    EXPECT_FALSE(debug->isShow);
    EXPECT_EQ(changes.size(), 2u);
}

class GameDebugFingersTest : public GameDebugTest, public ::testing::WithParamInterface<double> {
protected:
    GameDebugFingersTest() { world.SetFrameTime(GetParam()); }
};

TEST_P(GameDebugFingersTest, ThreeFingersHeldToggleTheConsoleOnceASecond) {
    for (int finger = 0; finger < 3; ++finger) input.PointerDown(finger, {100.0f + 100 * finger, 400});
    // The hold toggles at 1 and at 2 seconds and is let go at 2.5, before a third toggle at 3. The
    // two seconds after the release must bring no further change.
    world.StepSeconds(2.5);
    for (int finger = 0; finger < 3; ++finger) input.PointerUp(finger, {100.0f + 100 * finger, 400});
    world.StepSeconds(2);

    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[0].first, 1.0, 1e-4);
    EXPECT_TRUE(changes[0].second);
    EXPECT_NEAR(changes[1].first, 2.0, 1e-4);
    EXPECT_FALSE(changes[1].second);
    EXPECT_FLOAT_EQ(debug->lastTap, changes[1].first);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, GameDebugFingersTest, ::testing::Values(1.0 / 60, 1.0 / 30, 0.1));

TEST_F(GameDebugTest, TwoFingersDoNothing) {
    input.PointerDown(0, {100, 400});
    input.PointerDown(1, {300, 400});
    world.StepSeconds(3);
    EXPECT_TRUE(changes.empty());
}

TEST_F(GameDebugTest, ItFollowsTheConsoleWhileEnabled) {
    console.Show(); // opened by other code
    EXPECT_TRUE(debug->isShow);
    // The flag already followed the console when other code opened it, so this press hides the
    // console.
    PressC();
    EXPECT_FALSE(console.IsVisible());

    debug->SetEnabled(false);
    // A disabled component misses this change; enabling it must read the console's present state,
    // since no new event arrives.
    console.Show();
    EXPECT_FALSE(debug->isShow);
    debug->SetEnabled(true);
    EXPECT_TRUE(debug->isShow);
    PressC();
    EXPECT_FALSE(console.IsVisible());
}

TEST_F(GameDebugTest, ADestroyedToggleLeavesNoHandlerBehind) {
    size_t before = console.OnVisibilityChanged.count();
    engine::Destroy(debug->gameObject());
    // The count is compared after a step, and must drop by exactly one: the fixture's own listener
    // stays.
    world.Step();
    EXPECT_EQ(console.OnVisibilityChanged.count(), before - 1);
    console.Show();
    EXPECT_TRUE(console.IsVisible());
}

} // namespace

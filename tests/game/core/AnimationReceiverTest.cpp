/*
 * Checks that a receiver turns a method name into calls on the components of its target's object,
 * and that an unknown method or a destroyed target ends in a log entry instead of a call. Both
 * behaviours append to one shared list, which the fixture's constructor empties before each test,
 * so the order of calls can be compared too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "game/core/AnimationReceiver.h"
#include "tests/support/World.h"

namespace {

std::vector<std::string> calls;

class Door : public engine::Behaviour {
public:
    void OnOpen() { calls.push_back("door on " + gameObject().name()); }
};

class Light : public engine::Behaviour {
public:
    void OnOpen() { calls.push_back("light on " + gameObject().name()); }
};

} // namespace

ENGINE_MESSAGE(Door, OnOpen)
ENGINE_MESSAGE(Light, OnOpen)

namespace {

class AnimationReceiverTest : public ::testing::Test {
protected:
    AnimationReceiverTest() { calls.clear(); }

    engine::testing::World world;
};

TEST_F(AnimationReceiverTest, ReceiveRunsTheMethodOnEveryComponentOfTheTargetsObjectOnly) {
    auto& house = engine::GameObject::Create("house");
    house.AddComponent<Light>();
    auto& door = house.AddComponent<Door>();
    auto& animated = engine::GameObject::Create("animated");
    animated.AddComponent<Door>();
    auto& receiver = animated.AddComponent<AnimationReceiver>();
    // The target is one component, yet the Light beside it must answer as well. The expected order
    // is the order in which the components were added.
    receiver.target = &door;

    receiver.Receive("OnOpen");
    EXPECT_EQ(calls, (std::vector<std::string>{"light on house", "door on house"}));

    // Neither class has an OnClose, so the list stays at two entries.
    receiver.Receive("OnClose");
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning, "OnClose"));
}

TEST_F(AnimationReceiverTest, AGoneTargetIsReportedByName) {
    auto& animated = engine::GameObject::Create("animated");
    auto& receiver = animated.AddComponent<AnimationReceiver>();
    auto& house = engine::GameObject::Create("house");
    receiver.target = &house.AddComponent<Door>();
    engine::Destroy(house);
    world.Step();

    receiver.Receive("OnOpen");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "[AnimationReceiver] animated has no target for OnOpen"));
}

} // namespace

/*
 * Checks how Singleton picks, creates and sets up its one registered component. A component can
 * become the instance by registering itself, by being found when Instance is called, or by being
 * created when the scene has none. CountingService counts its set-ups, so each test can tell the
 * chosen component from one that was left alone. Runtime serves as a real user of the same base.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "game/core/Runtime.h"
#include "game/core/Singleton.h"
#include "tests/game/support/GameTest.h"

namespace {

// A service that counts its set-ups.
class CountingService : public Singleton<CountingService> {
public:
    // Stays 0 on a component that never became the instance; 2 would mean that it was set up
    // twice.
    int setups = 0;

protected:
    void Setup() override { ++setups; }
};

class DottedService : public Singleton<DottedService> {
protected:
    void Setup() override {}
};

} // namespace

// Instance uses these names, in brackets, for the object it creates, and a dotted name is kept
// whole.
ENGINE_TYPE_NAME(CountingService, "CountingService")
ENGINE_TYPE_NAME(DottedService, "Code.Utility.DottedService")

namespace {

using SingletonTest = gametest::GameTest;

TEST_F(SingletonTest, TheFirstOfTwoComponentsIsRegisteredAndTheSecondIsLeftAlone) {
    auto& first = engine::GameObject::Create("first").AddComponent<CountingService>();
    auto& second = engine::GameObject::Create("second").AddComponent<CountingService>();
    world.Step();

    EXPECT_EQ(CountingService::Instance(), &first);
    EXPECT_EQ(first.setups, 1);
    EXPECT_EQ(second.setups, 0);
    // A surplus component is neither set up nor destroyed; it stays in the scene as an ordinary
    // component.
    EXPECT_FALSE(second.IsDestroying());
    EXPECT_EQ(engine::FindObjectsOfType<CountingService>().size(), 2u);
}

TEST_F(SingletonTest, InstanceAskedBeforeTheComponentRegistersFindsItAndSetsItUpOnce) {
    CountingService* component = nullptr;
    {
        // While the scope is open, the component has not registered itself, so Instance has to
        // find it by searching.
        engine::ConstructionScope scope;
        component = &engine::GameObject::Create("service").AddComponent<CountingService>();
        EXPECT_EQ(CountingService::Instance(), component);
        EXPECT_EQ(component->setups, 1);
    } // its own registration step runs here and finds it registered
    EXPECT_EQ(component->setups, 1);
    EXPECT_EQ(CountingService::Instance(), component);
}

TEST_F(SingletonTest, WithoutAComponentInstanceCreatesOneOnAnObjectNamedAfterTheType) {
    // Set to something other than 60, so that the later reading proves the new Runtime ran its
    // set-up.
    engine::Application::SetTargetFrameRate(30);
    Runtime* runtime = Runtime::Instance();

    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->gameObject().name(), "[Runtime]");
    EXPECT_EQ(engine::Application::targetFrameRate(), 60) << "set up once it was created";
    EXPECT_EQ(Runtime::Instance(), runtime);
    EXPECT_EQ(DottedService::Instance()->gameObject().name(), "[Code.Utility.DottedService]");
}

TEST_F(SingletonTest, InstanceCreatedInsideAConstructionScopeIsSetUpBeforeItReturns) {
    // Start-up steps wait for the scope to end, so a set-up that relied on them would still be at
    // 0 on the lines below.
    engine::ConstructionScope scope;
    CountingService* created = CountingService::Instance();
    EXPECT_EQ(created->setups, 1);
    EXPECT_EQ(created->gameObject().name(), "[CountingService]");
}

TEST_F(SingletonTest, AfterItsObjectIsDestroyedTheNextInstanceIsANewOneSetUpAgain) {
    CountingService* first = CountingService::Instance();
    // The instance already exists, so this one is passed over until the first is gone.
    auto& spare = engine::GameObject::Create("spare").AddComponent<CountingService>();
    EXPECT_EQ(spare.setups, 0);

    engine::Destroy(first->gameObject());
    // The step lets the destruction go through before Instance is asked again.
    world.Step();

    EXPECT_EQ(CountingService::Instance(), &spare) << "the one left in the scene is found";
    EXPECT_EQ(spare.setups, 1);
}

} // namespace

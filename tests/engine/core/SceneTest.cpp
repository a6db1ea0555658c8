/*
 * Exercises scene objects through their public calls: component lookup by class or interface,
 * hierarchy order, messages sent by name, type names, layers, scene loads, startup hooks,
 * transforms and the clock. A test that creates objects first puts a World on the stack, because
 * GameObject::Create is static and takes no scene. Destroy and LoadScene only ask for a change,
 * and world.Step() runs the frame that carries it out, so the checks on their outcome come after a
 * step. Layers, registered scenes, startup hooks and the clock are reached through static calls,
 * and some of them are used here with no World at all.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/time/Time.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Not a Behaviour itself, so a lookup for it has to cast across from the component to its second
// base, whose address in the object may differ from the component's own.
struct IPhase {
    virtual ~IPhase() = default;
    virtual int Id() const = 0;
};

class PhaseA : public Behaviour, public IPhase {
public:
    int Id() const override { return 1; }
};

// Overrides Id so that a result of 2 instead of 1 shows which class a lookup through IPhase or
// PhaseA really reached.
class PhaseB : public PhaseA {
public:
    int Id() const override { return 2; }
};

// Being final it can have no derived class, so a lookup for it can match by exact class alone.
class Sealed final : public Behaviour {};

class Relay : public Behaviour {
public:
    void OnHit() { ++hits; }
    int hits = 0;
};

} // namespace

// Makes OnHit reachable as the string "OnHit" for SendMessage. The macros stand outside the
// unnamed namespace, whose names are still visible here.
ENGINE_MESSAGE(Relay, OnHit)
ENGINE_TYPE_NAME(Relay, "Code.Utility.Relay")

namespace {

TEST(SceneLookup, ComponentsByClassOrInterfaceIncludingDerived) {
    engine::testing::World world;
    GameObject& object = GameObject::Create("phase");
    object.AddComponent<PhaseB>();
    EXPECT_EQ(object.GetComponent<IPhase>()->Id(), 2);
    EXPECT_NE(object.GetComponent<PhaseA>(), nullptr);
    EXPECT_EQ(object.GetComponent<Relay>(), nullptr);
    // A Ref made from the interface pointer still follows the component's life: it turns false
    // once the object is gone.
    Ref<IPhase> asInterface(object.GetComponent<IPhase>());
    Destroy(object);
    world.Step();
    EXPECT_FALSE(asInterface);
}

// Lookups remember for each class whether it is the type asked for, and where in it that type
// sits: that must not hide a class derived from one that is not, nor the same class asked for as
// another type, and an interface behind another base must be found where a cast finds it.
TEST(SceneLookup, WhatALookupRemembersOfAClassHoldsForThatClassAndTypeOnly) {
    engine::testing::World world;
    GameObject& relay = GameObject::Create("relay");
    relay.AddComponent<Relay>();
    GameObject& phases = GameObject::Create("phases");
    phases.AddComponent<PhaseA>();
    phases.AddComponent<PhaseB>();
    phases.AddComponent<Sealed>();
    // The second round repeats each lookup, so an answer that was remembered is checked as well as
    // a first one.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(relay.GetComponent<Sealed>(), nullptr);
        // Sealed was added last, so it is the last entry of components().
        EXPECT_EQ(phases.GetComponent<Sealed>(), phases.components().back().get());
        EXPECT_EQ(relay.GetComponent<IPhase>(), nullptr);
        EXPECT_EQ(phases.GetComponent<PhaseB>()->Id(), 2);
        // Two matches: the PhaseA, and the PhaseB that inherits the interface through it.
        EXPECT_EQ(phases.GetComponents<IPhase>().size(), 2u);
        EXPECT_EQ(phases.GetComponent<Relay>(), nullptr);
        EXPECT_NE(relay.GetComponent<Relay>(), nullptr);
        for (const auto& component : phases.components()) {
            // dynamic_cast serves as the reference. It gives null for Sealed and an adjusted
            // pointer for the two phases, and ComponentCast must agree in both cases.
            EXPECT_EQ(ComponentCast<IPhase>(component.get()), dynamic_cast<IPhase*>(component.get()));
            EXPECT_EQ(ComponentCast<PhaseA>(component.get()), dynamic_cast<PhaseA*>(component.get()));
        }
    }
}

TEST(SceneLookup, ChildrenInPreOrderWithOrWithoutInactive) {
    engine::testing::World world;
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a");
    GameObject& a1 = GameObject::Create("a1");
    GameObject& b = GameObject::Create("b");
    a.transform().SetParent(&root.transform());
    a1.transform().SetParent(&a.transform());
    b.transform().SetParent(&root.transform());
    // Components are added in the order b, a1, a, the reverse of the order expected below, so a
    // result of a, a1, b can only come from walking the hierarchy.
    for (GameObject* o : {&b, &a1, &a}) o->AddComponent<PhaseA>();
    // Takes a1 out of the active results too, since it sits below a. Only b is left.
    a.SetActive(false);

    auto active = root.GetComponentsInChildren<PhaseA>();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(&active[0]->gameObject(), &b);
    auto all = root.GetComponentsInChildren<PhaseA>(true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(&all[0]->gameObject(), &a);
    EXPECT_EQ(&all[1]->gameObject(), &a1);
    EXPECT_EQ(&all[2]->gameObject(), &b);
    EXPECT_EQ(&root.GetComponentInChildren<PhaseA>()->gameObject(), &b);
    // The search upward starts at the object itself. The flag is needed because a1 is inactive
    // through its parent.
    EXPECT_EQ(&a1.GetComponentInParent<PhaseA>(true)->gameObject(), &a1);
    EXPECT_EQ(root.transform().FindDeepChild("a1"), &a1.transform());
    // Find follows a path that starts at the direct children, so "a/a1" is found and a bare "a1"
    // is not, while FindDeepChild looks at any depth.
    EXPECT_EQ(root.transform().Find("a/a1"), &a1.transform());
    EXPECT_EQ(root.transform().Find("a1"), nullptr);
}

TEST(SceneLookup, FindObjectOfTypeSeesActiveObjectsOnly) {
    engine::testing::World world;
    GameObject& hidden = GameObject::Create("hidden");
    hidden.AddComponent<Relay>();
    hidden.SetActive(false);
    EXPECT_EQ(FindObjectOfType<Relay>(), nullptr);
    GameObject& shown = GameObject::Create("shown");
    shown.AddComponent<Relay>();
    EXPECT_EQ(&FindObjectOfType<Relay>()->gameObject(), &shown);
}

TEST(SceneMessages, MethodCalledByNameOnEveryBehaviourThatHasIt) {
    engine::testing::World world;
    GameObject& object = GameObject::Create("relay");
    auto& first = object.AddComponent<Relay>();
    auto& second = object.AddComponent<Relay>();
    EXPECT_TRUE(object.SendMessage("OnHit"));
    EXPECT_EQ(first.hits, 1);
    EXPECT_EQ(second.hits, 1);
    // Having no receiver is no exception: the call returns false and leaves a warning in the log.
    EXPECT_FALSE(object.SendMessage("OnMiss"));
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "SendMessage OnMiss has no receiver"));
}

TEST(SceneTypeNames, DottedNamesRegisteredOrDerived) {
    EXPECT_EQ(TypeNames::FullName<Relay>(), "Code.Utility.Relay");
    EXPECT_EQ(TypeNames::ShortName<Relay>(), "Relay");
    EXPECT_EQ(TypeNames::FullName<engine::Transform>(), "engine.Transform");
}

TEST(SceneLayers, TableNamesAndMasks) {
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("nope"), -1);
    Layers::SetName(9, "choose");
    // Each name contributes the bit at its layer's index, here 512 for layer 9 and 32 for layer 5,
    // which makes 544.
    EXPECT_EQ(Layers::GetMask("choose", "UI"), (1u << 9) | (1u << 5));
}

TEST(SceneLoading, LoadAtEndOfFrameKeepsSurvivors) {
    int builds = 0;
    Scene::RegisterScene(7, [&] {
        ++builds;
        GameObject::Create("fresh");
    });
    engine::testing::World world;
    Ref<GameObject> survivor(GameObject::Create("survivor"));
    Ref<GameObject> doomed(GameObject::Create("doomed"));
    DontDestroyOnLoad(*survivor);
    LoadScene(7);
    // LoadScene has only noted the request. The old scene's objects live on until the step below.
    EXPECT_TRUE(doomed);
    world.Step();
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(survivor);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(ActiveSceneIndex(), 7);
    EXPECT_NE(world.scene().roots().size(), 0u);
    // No scene is registered under 99, so the step logs an error and scene 7 stays the active one.
    LoadScene(99);
    world.Step();
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Scene 99"));
    EXPECT_EQ(ActiveSceneIndex(), 7);
}

TEST(SceneApplication, VersionIsTheProjectVersionAndStartupHooksRunOnce) {
    EXPECT_EQ(Application::version(), TOYEGGS_VERSION);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    int runs = 0;
    Application::AddStartupHook([&] { ++runs; });
    Application::RunStartupHooks();
    // The first run used the hook up, so this one must not call it again.
    Application::RunStartupHooks();
    EXPECT_EQ(runs, 1);
}

TEST(SceneTransform, SetParentKeepsOrResetsTheWorldPose) {
    engine::testing::World world;
    GameObject& parent = GameObject::Create("p");
    parent.transform().SetPosition({1, 0, 0});
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("c");
    child.transform().SetPosition({1, 0, 2});
    child.transform().SetParent(&parent.transform());
    EXPECT_EQ(child.transform().position(), Vector3(1, 0, 2));
    // The child lies (0, 0, 2) from the parent. Undoing the 90 degree turn gives (-2, 0, 0), and
    // undoing the scale of 2 gives (-1, 0, 0).
    EXPECT_EQ(child.transform().localPosition(), Vector3(-1, 0, 0));
    EXPECT_EQ(child.transform().lossyScale(), Vector3(1, 1, 1));

    GameObject& other = GameObject::Create("o");
    other.transform().SetLocalPosition({0, 0, 1});
    // Passing false keeps the local values and lets the world pose change: (0, 0, 1) is scaled to
    // 2, turned to (2, 0, 0) and moved by the parent's (1, 0, 0).
    other.transform().SetParent(&parent.transform(), false);
    // +Z under a parent turned 90 degrees about Y, scaled by 2, points to +X.
    EXPECT_EQ(other.transform().position(), Vector3(3, 0, 0));
    EXPECT_EQ(parent.transform().TransformPoint({0, 0, 1}), Vector3(3, 0, 0));
    EXPECT_EQ(parent.transform().InverseTransformPoint({3, 0, 0}), Vector3(0, 0, 1));
}

TEST(SceneTransform, SiblingOrder) {
    engine::testing::World world;
    GameObject& parent = GameObject::Create("p");
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    a.transform().SetParent(&parent.transform());
    b.transform().SetParent(&parent.transform());
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(parent.transform().GetChild(0), &b.transform());
    b.transform().SetAsLastSibling();
    EXPECT_EQ(parent.transform().GetChild(1), &b.transform());
    // a is already a child of parent, so this would close a loop in the hierarchy. It is refused
    // with an exception.
    EXPECT_THROW(parent.transform().SetParent(&a.transform()), std::invalid_argument);
}

TEST(SceneClock, ANewRunResetsTheClockAndABareSceneLeavesItAlone) {
    {
        engine::testing::World world;
        // Leaves the static clock at frame 30, and that value outlives this World.
        world.Step(30);
        Time::SetTimeScale(0.5f);
    }
    {
        Scene scene;
        EXPECT_EQ(Time::frameCount(), 30);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    }
    // Building a World, unlike building a bare Scene, starts the clock over, including the time
    // scale set above.
    engine::testing::World run;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeAsDouble(), 0.0);
    EXPECT_EQ(Time::realtimeSinceStartupAsDouble(), 0.0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

} // namespace

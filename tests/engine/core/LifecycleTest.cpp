#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes "<object>.<hook>" for every hook it gets.
class Recorder : public Behaviour {
public:
    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("OnStart"); }
    void OnFixedUpdate() override {
        if (!fixedSeen_) Note("OnFixedUpdate");
        fixedSeen_ = true;
        fixedDelta = Time::deltaTime();
    }
    void OnUpdate() override {
        if (!updateSeen_) Note("OnUpdate");
        updateSeen_ = true;
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    float fixedDelta = -1;

private:
    void Note(const char* hook) { journal.push_back(name() + "." + hook); }
    bool fixedSeen_ = false, updateSeen_ = false;
};

// Counts its children in OnCreate, as template roots do when they wire themselves up.
class ChildCounter : public Behaviour {
public:
    void OnCreate() override {
        childrenSeen = transform().childCount();
        recorderBelow = GetComponentInChildren<Recorder>(true) != nullptr;
    }
    int childrenSeen = -1;
    bool recorderBelow = false;
};

class Thrower : public Behaviour {
public:
    void OnUpdate() override { throw std::runtime_error("boom"); }
};

class Counter : public Behaviour {
public:
    void OnUpdate() override { ++updates; }
    int updates = 0;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    engine::testing::World world;
};

TEST_F(LifecycleTest, ActiveObjectRunsCreateAndEnableAtOnceThenStartBeforeFirstUpdates) {
    GameObject& object = GameObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate", "a.OnEnable"}));
    world.Step();  // 1/60 s: no fixed step yet
    world.Step();  // passes 0.02 s: the first fixed step
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.OnCreate", "a.OnEnable", "a.OnStart", "a.OnUpdate", "a.OnFixedUpdate"}));
    EXPECT_FLOAT_EQ(recorder.fixedDelta, Time::fixedDeltaTime());
}

TEST_F(LifecycleTest, StartComesBeforeTheFirstFixedUpdateToo) {
    world.SetFrameTime(0.05);
    GameObject::Create("a").AddComponent<Recorder>();
    world.Step();
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(journal[2], "a.OnStart");
    EXPECT_EQ(journal[3], "a.OnFixedUpdate");
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedAtFirstActivationOnly) {
    GameObject& object = GameObject::Create("a");
    object.SetActive(false);
    object.AddComponent<Recorder>();
    world.Step(3);
    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate", "a.OnEnable"}));
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, SubtreeActivatedAtOnceRunsHooksInPreOrder) {
    GameObject& root = GameObject::Create("root");
    root.SetActive(false);
    GameObject& a = GameObject::Create("a");
    GameObject& a1 = GameObject::Create("a1");
    GameObject& b = GameObject::Create("b");
    a.transform().SetParent(&root.transform());
    a1.transform().SetParent(&a.transform());
    b.transform().SetParent(&root.transform());
    for (GameObject* o : {&root, &a, &a1, &b}) o->AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty());
    root.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"root.OnCreate", "root.OnEnable", "a.OnCreate", "a.OnEnable",
                                                 "a1.OnCreate", "a1.OnEnable", "b.OnCreate", "b.OnEnable"}));
    journal.clear();
    root.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"root.OnDisable", "a.OnDisable", "a1.OnDisable", "b.OnDisable"}));
}

TEST_F(LifecycleTest, TemplateRootSeesItsWholeHierarchyInCreate) {
    ObjectTemplate shell{"Shell", [] () -> GameObject& {
        GameObject& root = GameObject::Create("shell");
        auto& counter = root.AddComponent<ChildCounter>();
        (void)counter;
        for (int i = 0; i < 3; ++i) {
            GameObject& part = GameObject::Create("part" + std::to_string(i));
            part.transform().SetParent(&root.transform(), false);
            part.AddComponent<Recorder>();
        }
        return root;
    }};
    GameObject& holder = GameObject::Create("holder");
    holder.transform().SetPosition({10, 0, 0});
    GameObject& instance = Instantiate(shell, &holder.transform());
    auto* counter = instance.GetComponent<ChildCounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->childrenSeen, 3);
    EXPECT_TRUE(counter->recorderBelow);
    EXPECT_EQ(journal, (std::vector<std::string>{"part0.OnCreate", "part0.OnEnable", "part1.OnCreate",
                                                 "part1.OnEnable", "part2.OnCreate", "part2.OnEnable"}));
    EXPECT_EQ(instance.transform().parent(), &holder.transform());
    EXPECT_EQ(instance.transform().position(), Vector3(10, 0, 0));
}

TEST_F(LifecycleTest, InstantiateAtWorldPoseUnderParent) {
    ObjectTemplate cube{"Cube", []() -> GameObject& {
        GameObject& root = GameObject::Create("cube");
        root.transform().SetLocalPosition({1, 2, 3});
        return root;
    }};
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({5, 0, 0});
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject& placed = Instantiate(cube, Vector3(0, 1, 0), Quaternion::identity(), &parent.transform());
    EXPECT_EQ(placed.transform().position(), Vector3(0, 1, 0));
    EXPECT_TRUE(placed.transform().rotation() == Quaternion::identity());
    GameObject& local = Instantiate(cube, &parent.transform());
    EXPECT_EQ(local.transform().localPosition(), Vector3(1, 2, 3));
}

TEST_F(LifecycleTest, ConstructionScopeHoldsHooksUntilItCloses) {
    GameObject* built = nullptr;
    {
        ConstructionScope scope;
        built = &GameObject::Create("service");
        built->AddComponent<Recorder>();
        GameObject& hidden = GameObject::Create("hidden");
        hidden.transform().SetParent(&built->transform());
        hidden.SetActive(false);
        hidden.AddComponent<Recorder>();
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"service.OnCreate", "service.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledNorUpdated) {
    GameObject& object = GameObject::Create("a");
    {
        ConstructionScope scope;
        object.AddComponent<Recorder>().SetEnabled(false);
    }
    world.Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate"}));
    object.GetComponent<Recorder>()->SetEnabled(true);
    world.Step(2);
    EXPECT_EQ(journal[1], "a.OnEnable");
    EXPECT_EQ(journal[2], "a.OnStart");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& object = GameObject::Create("a");
    GameObject& child = GameObject::Create("child");
    child.transform().SetParent(&object.transform());
    child.AddComponent<Recorder>();
    Ref<GameObject> ref(object);
    Ref<Recorder> childRecorder(child.GetComponent<Recorder>());
    journal.clear();

    Destroy(object);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->name(), "a");  // still usable on this frame
    EXPECT_TRUE(childRecorder);
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRecorder);
    // It still got this frame's updates, then went.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnStart", "child.OnUpdate", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(world.scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, OnDestroyOnlyForComponentsThatWereCreated) {
    GameObject& object = GameObject::Create("a");
    object.SetActive(false);
    object.AddComponent<Recorder>();
    Destroy(object);
    world.Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    Ref<GameObject> ref(GameObject::Create("a"));
    Destroy(*ref, 0.5f);
    world.StepSeconds(0.45);
    EXPECT_TRUE(ref);
    world.StepSeconds(0.06);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject& object = GameObject::Create("a");
    Destroy(object.AddComponent<Recorder>());
    world.Step();
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, ThrowingHookIsLoggedWithItsObjectAndOthersRunOn) {
    GameObject::Create("bad").AddComponent<Thrower>();
    auto& counter = GameObject::Create("good").AddComponent<Counter>();
    world.Step(3);
    EXPECT_EQ(counter.updates, 3);
    EXPECT_EQ(world.CountLog(LogLevel::Error, "OnUpdate on 'bad': boom"), 3);
}

TEST_F(LifecycleTest, BehaviourEnabledDuringUpdatesStartsBeforeItsFirstUpdate) {
    struct Spawner : Behaviour {
        void OnUpdate() override {
            if (!spawned) spawned = &GameObject::Create("late").AddComponent<Counter>();
        }
        Counter* spawned = nullptr;
    };
    auto& spawner = GameObject::Create("spawner").AddComponent<Spawner>();
    world.Step();
    ASSERT_NE(spawner.spawned, nullptr);
    EXPECT_EQ(spawner.spawned->updates, 0);
    world.Step();
    EXPECT_EQ(spawner.spawned->updates, 1);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject& parent = GameObject::Create("p");
    parent.SetActive(false);
    GameObject& object = GameObject::Create("a");
    object.AddComponent<Recorder>();
    object.transform().SetParent(&parent.transform());
    EXPECT_FALSE(object.activeInHierarchy());
    EXPECT_EQ(journal.back(), "a.OnDisable");
}

} // namespace

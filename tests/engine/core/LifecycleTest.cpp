/*
 * Checks when and in what order the engine runs the hooks of a behaviour, from creation through
 * activation, start and updates to destruction. Small behaviours either write their hooks to a
 * shared journal or interfere from inside a hook by activating, moving, creating or destroying
 * objects. A test builds a tree, steps the world frame by frame and compares the journal with an
 * exact list, so an extra, missing or misplaced hook fails it. Creation itself writes to the
 * journal, so tests that look at a later phase clear it first. Tests that loop over cases share
 * one world and clean up, or load a new scene, between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Shared by the behaviours and the tests, and local to this file through the unnamed namespace, so
// a journal of the same name elsewhere does not clash with it.
std::vector<std::string> journal;

// Writes "<object>.<hook>" for every hook it gets.
class Recorder : public Behaviour {
public:
    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("OnStart"); }
    // Noted on the first call only, as in OnUpdate, so that expected journals don't depend on how
    // many steps or frames a test runs. The delta is stored on every call, to show what Time
    // reports inside a fixed step.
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
    // The result depends on when the hook runs: called as soon as the component is added, it would
    // miss children attached afterwards. The initial -1 tells a hook that did not run from one
    // that found no children.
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

// Turns another subtree on from its OnEnable and adds a child under its own object, as a
// screen switching its parts on when it shows does.
class Opener : public Behaviour {
public:
    // The order here shapes the journal. The other subtree is switched on before the new child
    // exists, and the child gets its Recorder while it is still a root, so its own OnCreate and
    // OnEnable run before it moves under this object. Every enable adds one more child.
    void OnEnable() override {
        journal.push_back(name() + ".OnEnable");
        if (other) other->SetActive(true);
        GameObject& added = GameObject::Create(name() + "+");
        added.AddComponent<Recorder>();
        added.transform().SetParent(&transform());
    }
    GameObject* other = nullptr;
};

// Gives each test a new world. The journal outlives the world, so SetUp empties it of what an
// earlier test left.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    // An inactive root with children a (over a1) and b, each with a recorder.
    struct Tree {
        // Holds references, so returning a Tree by value copies no object, and structured bindings
        // name the objects themselves.
        GameObject &root, &a, &a1, &b;
    };
    // The root goes inactive first and the recorders come last, when all four objects are already
    // inactive in the hierarchy. Building the tree therefore leaves the journal empty, and the
    // first activation is also the one that runs OnCreate.
    static Tree InactiveTree() {
        GameObject& root = GameObject::Create("root");
        root.SetActive(false);
        GameObject& a = GameObject::Create("a");
        GameObject& a1 = GameObject::Create("a1");
        GameObject& b = GameObject::Create("b");
        a.transform().SetParent(&root.transform());
        a1.transform().SetParent(&a.transform());
        b.transform().SetParent(&root.transform());
        for (GameObject* o : {&root, &a, &a1, &b}) o->AddComponent<Recorder>();
        return {root, a, a1, b};
    }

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
    // The frame lasts 1/60 s, yet inside OnFixedUpdate Time::deltaTime() has to read as the fixed
    // step.
    EXPECT_FLOAT_EQ(recorder.fixedDelta, Time::fixedDeltaTime());
}

TEST_F(LifecycleTest, StartComesBeforeTheFirstFixedUpdateToo) {
    // A frame of 0.05 s covers two fixed steps of 0.02 s, so the very first frame has fixed
    // updates to run, ahead of its OnUpdate. OnStart has to come before those as well.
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
    // The first activation makes up for the skipped OnCreate. The off and on below add just
    // OnDisable and OnEnable, since creation happens once in a component's life.
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate", "a.OnEnable"}));
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, SubtreeActivatedAtOnceRunsHooksInPreOrder) {
    auto [root, a, a1, b] = InactiveTree();
    EXPECT_TRUE(journal.empty());
    root.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"root.OnCreate", "root.OnEnable", "a.OnCreate", "a.OnEnable",
                                                 "a1.OnCreate", "a1.OnEnable", "b.OnCreate", "b.OnEnable"}));
    journal.clear();
    root.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"root.OnDisable", "a.OnDisable", "a1.OnDisable", "b.OnDisable"}));
}

// An activation started from a hook of another finishes before the outer one goes on with the
// rest of its tree, and a child a hook adds is live and enabled once.
TEST_F(LifecycleTest, ActivationFromAnEnableHookRunsWhollyInsideTheOuterOne) {
    GameObject& root = GameObject::Create("root");
    root.SetActive(false);
    GameObject& elsewhere = GameObject::Create("elsewhere");
    elsewhere.SetActive(false);
    // The object is made as a root with its Recorder and moved afterwards, so it is created and
    // enabled at once, then disabled by the move under an inactive parent. The journal is cleared
    // after the building for that reason, and a later activation gives these objects OnEnable
    // without OnCreate.
    auto child = [](GameObject& parent, const std::string& name) -> GameObject& {
        GameObject& made = GameObject::Create(name);
        made.AddComponent<Recorder>();
        made.transform().SetParent(&parent.transform());
        return made;
    };
    GameObject& a = child(root, "a");
    a.AddComponent<Opener>().other = &elsewhere;
    child(a, "a1");
    child(root, "b");
    child(child(elsewhere, "e1"), "e2");
    journal.clear();
    root.SetActive(true);
    // Each was created as it was made, while still outside the inactive trees.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.OnEnable", "e1.OnEnable", "e2.OnEnable", "a+.OnCreate",
                                                 "a+.OnEnable", "a1.OnEnable", "b.OnEnable"}));
    for (GameObject* object : {&a, &elsewhere})
        for (Recorder* recorder : object->GetComponentsInChildren<Recorder>()) EXPECT_TRUE(recorder->isActiveAndEnabled());
}

TEST_F(LifecycleTest, TemplateRootSeesItsWholeHierarchyInCreate) {
    ObjectTemplate shell{"Shell", [] () -> GameObject& {
        GameObject& root = GameObject::Create("shell");
        // The counter is added before any part exists. If its OnCreate ran here it would see 0
        // children; the 3 expected below show that Instantiate holds the hooks back until the
        // builder has returned the complete tree.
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
    // The builder leaves the root at its default pose, and the instance takes that as local to the
    // holder, so it lands on the holder's own position.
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
    // The pose passed in is in world space and replaces the (1, 2, 3) set by the builder. Were it
    // taken as local to the parent, the cube would end at (5, 1, 0) and turned by 90 degrees. The
    // overload without a pose, used below, keeps the builder's local position instead.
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
        // Switched off before the scope closes, so the Recorder added next gets no hook at all:
        // what counts is the state at the close, not the one when the object was created.
        hidden.SetActive(false);
        hidden.AddComponent<Recorder>();
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"service.OnCreate", "service.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledNorUpdated) {
    GameObject& object = GameObject::Create("a");
    {
        // The scope leaves time to disable the component before its hooks run. Without it,
        // AddComponent on an active object would run OnEnable straight away. Being disabled holds
        // back OnEnable, OnStart and the updates, but not OnCreate.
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
    // The pending destroy takes effect at the end of this step. The child goes with its parent and
    // gets OnDisable before OnDestroy, because it was enabled.
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRecorder);
    // Not started yet, it began nothing on its last frame, then went.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(world.scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, OnDestroyOnlyForComponentsThatWereCreated) {
    GameObject& object = GameObject::Create("a");
    object.SetActive(false);
    object.AddComponent<Recorder>();
    // The object has not been active, so OnCreate has not run, and OnDestroy is left out to match:
    // a hook that tears down can rely on the one that set up.
    Destroy(object);
    world.Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    Ref<GameObject> ref(GameObject::Create("a"));
    Destroy(*ref, 0.5f);
    // 0.45 s is short of the 0.5 s delay; the 0.06 s below bring the total to 0.51 s and pass it.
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
    // The exception from the bad object is caught around its own hook, so the good one still gets
    // its 3 updates. The thrower stays in the running too: 3 frames give 3 logged errors, not one.
    world.Step(3);
    EXPECT_EQ(counter.updates, 3);
    EXPECT_EQ(world.CountLog(LogLevel::Error, "OnUpdate on 'bad': boom"), 3);
}

TEST_F(LifecycleTest, BehaviourEnabledDuringUpdatesStartsBeforeItsFirstUpdate) {
    struct Spawner : Behaviour {
        void OnUpdate() override {
            // The pointer doubles as the guard that keeps this to a single spawn. The Counter made
            // here is added while updates are being run, so it stays at 0 for this frame and gets
            // its first update in the next.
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
    // The object is active at this point, so the Recorder is created and enabled here, and the
    // move below has something to disable. The object's own active flag is not touched; the
    // inactive parent is enough.
    object.AddComponent<Recorder>();
    object.transform().SetParent(&parent.transform());
    EXPECT_FALSE(object.activeInHierarchy());
    EXPECT_EQ(journal.back(), "a.OnDisable");
}

// Counts the frames it lives through.
Sequence CountFrames(int& frames) {
    for (;;) {
        co_await NextFrame();
        ++frames;
    }
}

// Turns `target` back on from its own OnDisable, once, and counts frames from its next OnEnable.
class Reviver : public Behaviour {
public:
    // The first enable, when the component is added, starts nothing, because `revived` is still
    // false. Only the enable caused by the revival starts the sequence.
    void OnEnable() override {
        if (revived) afterRevival = StartSequence(CountFrames(framesAfterRevival));
    }
    void OnDisable() override {
        if (revived) return;
        // Has to be set before SetActive, which runs OnEnable from inside this call, and OnEnable
        // reads the flag. The flag also lets the later Destroy disable the object without another
        // revival.
        revived = true;
        target->SetActive(true);
    }

    GameObject* target = nullptr;
    bool revived = false;
    SequenceHandle afterRevival;
    int framesAfterRevival = 0;
};

TEST_F(LifecycleTest, ObjectTurnedBackOnFromAnOnDisableEndsWhollyActive) {
    struct Case {
        const char* name;
        bool onChild;
        bool reviverFirst;
    };
    // The cases differ in how much of the tree is already disabled when the Reviver acts: nothing
    // but itself, the whole root object but not the child, or the root and the child's first
    // component. Whatever the point, the tree has to end up wholly active.
    const Case cases[] = {
        {"first component of the object", false, true},
        {"last component of the object", false, false},
        {"component of a child", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = GameObject::Create("root");
        GameObject& child = GameObject::Create("child");
        child.transform().SetParent(&root.transform());
        GameObject& host = c.onChild ? child : root;
        // Order of adding decides the order of hooks, so a Reviver that must come first is added
        // before the recorders. Otherwise it stays null here and is added after them.
        Reviver* reviver = c.reviverFirst ? &host.AddComponent<Reviver>() : nullptr;
        auto& rootRecorder = root.AddComponent<Recorder>();
        auto& childRecorder = child.AddComponent<Recorder>();
        if (!reviver) reviver = &host.AddComponent<Reviver>();
        reviver->target = &root;
        // The sequence writes to this local, so the root is destroyed and a frame stepped before
        // the loop body ends. No frame passes between the start of the sequence and
        // SetActive(false), which is why 0 is expected once it has been stopped.
        int framesBefore = 0;
        SequenceHandle before = reviver->StartSequence(CountFrames(framesBefore));

        root.SetActive(false);

        EXPECT_TRUE(root.activeInHierarchy());
        EXPECT_TRUE(rootRecorder.isActiveAndEnabled());
        EXPECT_TRUE(childRecorder.isActiveAndEnabled());
        EXPECT_TRUE(reviver->isActiveAndEnabled());
        // Its object did go inactive: what ran before stays stopped.
        EXPECT_FALSE(before.IsRunning());
        world.Step(2);
        EXPECT_TRUE(reviver->afterRevival.IsRunning());
        EXPECT_EQ(reviver->framesAfterRevival, 2);
        EXPECT_EQ(framesBefore, 0);
        Destroy(root);
        world.Step();
    }
}

// Switches an object off from its own OnEnable, once, as a screen that finds nothing to show does.
class SwitchOff : public Behaviour {
public:
    // The target is cleared before the object is switched off, so a later enable passes through.
    // Without that, turning the root on again would switch it off once more and the tree could not
    // come up.
    void OnEnable() override {
        if (!target) return;
        GameObject* off = target;
        target = nullptr;
        off->SetActive(false);
    }
    GameObject* target = nullptr;
};

// A hook that switches off its own object or the root halfway through a subtree's activation
// stops it there; the rest of the tree gets no hook, and turning the root on again resumes it.
TEST_F(LifecycleTest, EnableHookSwitchingOffItsOwnerOrTheRootCutsTheActivationShort) {
    struct Case {
        const char* name;
        bool offIsRoot;
        std::vector<std::string> first;
        std::vector<std::string> again;
    };
    const Case cases[] = {
        {"its own object", false,
         {"root.OnCreate", "root.OnEnable", "a.OnCreate", "a.OnEnable", "a.OnDisable", "b.OnCreate", "b.OnEnable"},
         {}},
        {"the root", true,
         {"root.OnCreate", "root.OnEnable", "a.OnCreate", "a.OnEnable", "root.OnDisable", "a.OnDisable"},
         {"root.OnEnable", "a.OnEnable", "a1.OnCreate", "a1.OnEnable", "b.OnCreate", "b.OnEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        auto [root, a, a1, b] = InactiveTree();
        // Added after the Recorder, so a.OnEnable is in the journal before the switch-off takes
        // place.
        a.AddComponent<SwitchOff>().target = c.offIsRoot ? &root : &a;

        root.SetActive(true);
        EXPECT_EQ(journal, c.first);
        EXPECT_EQ(root.activeInHierarchy(), !c.offIsRoot);
        EXPECT_FALSE(a1.activeInHierarchy());
        journal.clear();
        if (c.offIsRoot) root.SetActive(true);
        EXPECT_EQ(journal, c.again);
        EXPECT_EQ(b.GetComponent<Recorder>()->isActiveAndEnabled(), true);
        Destroy(root);
        world.Step();
    }
}

// A template instantiated from a hook while an outer one is still running its hooks gets its
// own at once, under an object of the outer one, and none of them a second time.
TEST_F(LifecycleTest, TemplateBuiltFromACreateHookOfAnotherRunsItsHooksOnceAndAtOnce) {
    // Static because Builder below is a local class, whose member functions can't use automatic
    // variables of the enclosing function.
    static const ObjectTemplate inner{"Inner", []() -> GameObject& {
        GameObject& root = GameObject::Create("inner");
        root.AddComponent<Recorder>();
        GameObject& part = GameObject::Create("innerPart");
        part.transform().SetParent(&root.transform(), false);
        part.AddComponent<Recorder>();
        return root;
    }};
    struct Builder : Behaviour {
        void OnCreate() override {
            journal.push_back("builder.OnCreate");
            // The slot is already in place, since the outer template's hooks wait until its
            // builder has returned. Instantiate comes back only after the hooks of the inner tree
            // have run, hence builder.built after them. The slot gets its own hooks later, and by
            // then the inner tree hangs below it but must be passed over.
            Instantiate(inner, transform().GetChild(0));
            journal.push_back("builder.built");
        }
    };
    ObjectTemplate outer{"Outer", []() -> GameObject& {
        GameObject& root = GameObject::Create("outer");
        GameObject& slot = GameObject::Create("slot");
        slot.transform().SetParent(&root.transform(), false);
        root.AddComponent<Builder>();
        slot.AddComponent<Recorder>();
        return root;
    }};
    Instantiate(outer);
    EXPECT_EQ(journal, (std::vector<std::string>{"builder.OnCreate", "inner.OnCreate", "inner.OnEnable",
                                                 "innerPart.OnCreate", "innerPart.OnEnable", "builder.built",
                                                 "slot.OnCreate", "slot.OnEnable"}));
}

TEST_F(LifecycleTest, ActivationInsideAConstructionScopeWaitsForItToClose) {
    using Step = std::function<void(GameObject& dormant, GameObject& hiddenParent)>;
    const Step turnOff = [](GameObject& d, GameObject&) { d.SetActive(false); };
    const Step hide = [](GameObject& d, GameObject& p) { d.transform().SetParent(&p.transform()); };
    struct Case {
        const char* name;
        Step before;
        Step activate;
    };
    // Three ways for an object to become active in the hierarchy: its own switch, the switch of
    // its parent, and a move out from under an inactive parent. All of them have to wait for the
    // scope.
    const Case cases[] = {
        {"object turned on", turnOff, [](GameObject& d, GameObject&) { d.SetActive(true); }},
        {"parent turned on", hide, [](GameObject&, GameObject& p) { p.SetActive(true); }},
        {"moved out of an inactive parent", hide, [](GameObject& d, GameObject&) { d.transform().SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject& hiddenParent = GameObject::Create("hidden");
        hiddenParent.SetActive(false);
        GameObject& dormant = GameObject::Create("dormant");
        // Makes the object inactive before its components are added; on an active one, outside a
        // scope, they would be created at once.
        c.before(dormant, hiddenParent);
        auto& counter = dormant.AddComponent<ChildCounter>();
        dormant.AddComponent<Recorder>();
        {
            ConstructionScope scope;
            c.activate(dormant, hiddenParent);
            // The kid joins after the activation but before the scope closes. The count of 1 below
            // therefore shows that OnCreate ran at the close, with the tree complete, and not at
            // the moment of activation.
            GameObject& kid = GameObject::Create("kid");
            kid.transform().SetParent(&dormant.transform());
            kid.AddComponent<Recorder>();
            EXPECT_TRUE(journal.empty());
        }
        EXPECT_EQ(counter.childrenSeen, 1);
        EXPECT_EQ(journal, (std::vector<std::string>{"dormant.OnCreate", "dormant.OnEnable", "kid.OnCreate",
                                                     "kid.OnEnable"}));
        Destroy(hiddenParent);
        // In the second case this object is still a child of hiddenParent, so its own destroy and
        // that of its parent are pending in the same frame.
        Destroy(dormant);
        world.Step();
    }
}

TEST_F(LifecycleTest, ComponentEnabledInsideAConstructionScopeWaitsForItToClose) {
    GameObject& object = GameObject::Create("a");
    {
        ConstructionScope scope;
        object.AddComponent<Recorder>().SetEnabled(false);
    }
    {
        // The first scope, when it closed, ran OnCreate alone because the component was disabled.
        // Enabling it in a second scope defers the OnEnable in turn, although the component
        // already exists and its object is active.
        ConstructionScope scope;
        object.GetComponent<Recorder>()->SetEnabled(true);
        EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate"}));
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate", "a.OnEnable"}));
}

// Moves `toy` to `shelf` (the scene root when null) from its own OnDisable or OnDestroy.
class Rescuer : public Behaviour {
public:
    void OnDisable() override {
        if (fromDisable) toy->SetParent(shelf);
    }
    void OnDestroy() override {
        if (!fromDisable) toy->SetParent(shelf);
    }

    Transform* toy = nullptr;
    Transform* shelf = nullptr;
    bool fromDisable = false;
};

TEST_F(LifecycleTest, ChildMovedOutOfADyingParentStaysWhollyAlive) {
    using Journal = std::vector<std::string>;
    struct Case {
        const char* name;
        bool fromDisable;
        bool toShelf;
        Journal toyHooks;
    };
    // Disabling goes through the whole box before any OnDestroy runs. A rescue from OnDestroy thus
    // finds the toy already disabled, and the move enables it again. A rescue from OnDisable comes
    // before the toy's turn, so the toy gets no hook.
    const Case cases[] = {
        {"from OnDestroy to the root", false, false, {"toy.OnDisable", "toy.OnEnable"}},
        {"from OnDestroy to a shelf", false, true, {"toy.OnDisable", "toy.OnEnable"}},
        // Gone before its turn came: it never took part.
        {"from OnDisable to a shelf", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& shelf = GameObject::Create("shelf");
        GameObject& box = GameObject::Create("box");
        GameObject& toy = GameObject::Create("toy");
        GameObject& part = GameObject::Create("part");
        toy.transform().SetParent(&box.transform());
        part.transform().SetParent(&toy.transform());
        auto& rescuer = box.AddComponent<Rescuer>();
        rescuer.toy = &toy.transform();
        rescuer.shelf = c.toShelf ? &shelf.transform() : nullptr;
        rescuer.fromDisable = c.fromDisable;
        Ref<Recorder> toyRecorder(toy.AddComponent<Recorder>());
        Ref<Counter> partCounter(part.AddComponent<Counter>());
        Ref<GameObject> boxRef(box);
        world.Step(2);  // started, past its first fixed step
        journal.clear();

        Destroy(box);
        world.Step();

        EXPECT_FALSE(boxRef);
        ASSERT_TRUE(toyRecorder);
        ASSERT_TRUE(partCounter);
        EXPECT_EQ(&toy.transform().root(), c.toShelf ? &shelf.transform() : &toy.transform());
        EXPECT_TRUE(toyRecorder->isActiveAndEnabled());
        EXPECT_TRUE(partCounter->isActiveAndEnabled());
        EXPECT_EQ(FindObjectOfType<Counter>(), partCounter.get());
        // Shelf, toy and part remain; the box is gone.
        EXPECT_EQ(world.scene().objectCount(), 3u);
        EXPECT_EQ(journal, c.toyHooks);
        int updates = partCounter->updates;
        world.Step();
        // Exactly one more: 0 would mean the rescued part had dropped out of the updates, and 2
        // that it had been entered twice.
        EXPECT_EQ(partCounter->updates, updates + 1);

        // It dies once, when its own time comes.
        Destroy(shelf);
        // On a shelf, the toy is reached both through the shelf's destroy and through its own, and
        // still has to get a single OnDestroy.
        Destroy(toy);
        world.Step();
        EXPECT_FALSE(toyRecorder);
        EXPECT_FALSE(partCounter);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "toy.OnDestroy"), 1);
        EXPECT_EQ(world.scene().objectCount(), 0u);
    }
}

// Leaves a parting gift under its own object, as an effect spawned on the way out does.
class Leaver : public Behaviour {
public:
    void OnDisable() override {
        if (fromDisable) Leave();
    }
    void OnDestroy() override {
        if (!fromDisable) Leave();
    }
    // The gift is created as a root and then moved under an object that is already being
    // destroyed. The local reference hides the member of the same name, hence `this->`.
    void Leave() {
        GameObject& gift = GameObject::Create("gift");
        gift.transform().SetParent(&transform());
        this->gift = &gift;
    }

    bool fromDisable = false;
    Ref<GameObject> gift;
};

TEST_F(LifecycleTest, ChildrenADyingObjectsHooksGiveItGoWithIt) {
    for (bool fromDisable : {true, false}) {
        SCOPED_TRACE(fromDisable ? "from OnDisable" : "from OnDestroy");
        GameObject& box = GameObject::Create("box");
        GameObject& lid = GameObject::Create("lid");
        lid.transform().SetParent(&box.transform());
        auto& leaver = lid.AddComponent<Leaver>();
        leaver.fromDisable = fromDisable;
        world.Step();

        // The lid's hooks run as part of the box's destruction, so the gift appears in a tree
        // whose teardown has begun. A count of 0 requires that teardown to pick up children added
        // on the way as well.
        Destroy(box);
        world.Step();

        EXPECT_EQ(world.scene().objectCount(), 0u) << "the gift went with the lid";
    }
}

TEST_F(LifecycleTest, ChildMovedOutAfterItsOwnOnDestroyGoesWhollyWithTheParent) {
    GameObject& shelf = GameObject::Create("shelf");
    GameObject& box = GameObject::Create("box");
    GameObject& toy = GameObject::Create("toy");
    GameObject& lid = GameObject::Create("lid");
    toy.transform().SetParent(&box.transform());
    lid.transform().SetParent(&box.transform());
    toy.AddComponent<Recorder>();
    // The lid comes after the toy, so the toy's OnDestroy has run when the lid moves it.
    auto& rescuer = lid.AddComponent<Rescuer>();
    // fromDisable stays false, so the Rescuer acts from OnDestroy. Unlike a toy below the
    // Rescuer's own object, this one is past its OnDestroy and can't be saved: the shelf must stay
    // empty and be the one object left.
    rescuer.toy = &toy.transform();
    rescuer.shelf = &shelf.transform();
    Ref<GameObject> toyRef(toy);

    Destroy(box);
    world.Step();

    EXPECT_FALSE(toyRef);
    EXPECT_EQ(shelf.transform().childCount(), 0);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(world.scene().objectCount(), 1u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "toy.OnDestroy"), 1);
}

// Destroys itself, its object or its parent in its own OnCreate.
class SelfDestroyer : public Recorder {
public:
    enum class What { Component, Object, Parent };
    explicit SelfDestroyer(What what) : what_(what) {}
    // Notes the hook through the base class before asking for the destroy. The request takes
    // effect later, so the object can still be enabled for the rest of the frame. The Parent
    // choice needs the object to have a parent by the time this runs.
    void OnCreate() override {
        Recorder::OnCreate();
        switch (what_) {
        case What::Component: Destroy(*this); break;
        case What::Object: Destroy(gameObject()); break;
        case What::Parent: Destroy(transform().parent()->gameObject()); break;
        }
    }

private:
    What what_;
};

TEST_F(LifecycleTest, ComponentWhoseDestroyIsPendingNeverStarts) {
    using What = SelfDestroyer::What;
    using Journal = std::vector<std::string>;
    const Journal enabledThenGone{"doomed.OnCreate", "doomed.OnEnable", "doomed.OnDisable", "doomed.OnDestroy"};
    struct Case {
        const char* name;
        What what;
        bool atStartUp;
        Journal hooks;
    };
    // Destroying the component itself keeps it from being enabled, so OnDisable is missing from
    // its list too. When the object or its parent is the one pending, the component is still
    // enabled and later disabled. No list has an OnStart or an update.
    const Case cases[] = {
        {"itself, at start-up", What::Component, true, {"doomed.OnCreate", "doomed.OnDestroy"}},
        {"its object, at start-up", What::Object, true, enabledThenGone},
        {"its parent, at start-up", What::Parent, true, enabledThenGone},
        {"its object, on a scene load", What::Object, false, enabledThenGone},
        {"its parent, on a scene load", What::Parent, false, enabledThenGone},
    };
    int sceneIndex = 60;
    // Long frames run fixed steps, and the starts before them, ahead of the frame's own starts.
    for (double frameTime : {1.0 / 60.0, 0.05}) {
        world.SetFrameTime(frameTime);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(frameTime) + " s a frame");
            // The callback takes its own copy of `what`, so it doesn't depend on the loop variable
            // when the scene is loaded. The index goes up before use: two frame times with five
            // cases register scenes 61 to 70.
            Scene::RegisterScene(++sceneIndex, [what = c.what] {
                GameObject& crate = GameObject::Create("crate");
                GameObject& doomed = GameObject::Create("doomed");
                doomed.transform().SetParent(&crate.transform());
                doomed.AddComponent<SelfDestroyer>(what);
            });
            journal.clear();
            if (c.atStartUp) {
                ASSERT_TRUE(world.scene().LoadSceneNow(sceneIndex));
            } else {
                LoadScene(sceneIndex);
                world.Step();
            }
            world.Step(2);
            EXPECT_EQ(journal, c.hooks);
            // The crate survives unless it was the target. It isn't destroyed between cases, so a
            // count of 1 also means that loading a scene has cleared away the crate of the one
            // before.
            EXPECT_EQ(world.scene().roots().size(), c.what == What::Parent ? 0u : 1u);
        }
    }
}

TEST_F(LifecycleTest, ChildMovedOutOfAParentWhoseDestroyIsPendingStartsOnceOut) {
    struct Mover : Behaviour {
        void OnUpdate() override { toy->SetParent(nullptr); }
        Transform* toy = nullptr;
    };
    GameObject& box = GameObject::Create("box");
    GameObject& toy = GameObject::Create("toy");
    toy.transform().SetParent(&box.transform());
    toy.AddComponent<Recorder>();
    Destroy(box);
    GameObject::Create("hand").AddComponent<Mover>().toy = &toy.transform();
    // The toy sits under a box that is about to go, so it isn't started in this frame. The Mover
    // takes it out during the updates, before the box is destroyed at the end. Both places are
    // active, so the move adds neither OnDisable nor OnEnable.
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"toy.OnCreate", "toy.OnEnable"}));
    // Now a root of its own, the toy starts like a new object. This second frame of 1/60 s takes
    // the time past 0.02 s, so a fixed update stands between OnStart and OnUpdate.
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"toy.OnCreate", "toy.OnEnable", "toy.OnStart", "toy.OnFixedUpdate",
                                                 "toy.OnUpdate"}));
}

} // namespace

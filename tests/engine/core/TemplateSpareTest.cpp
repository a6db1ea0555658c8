/*
 * Checks the spares a scene builds ahead of time from object templates, so that Instantiate can
 * hand one out instead of running the builder. A template becomes wanted through KeepSpare or
 * through Instantiate; BuildSpare, or a frame with time left, then builds it out of sight, and the
 * next Instantiate takes it. The hooks of a spare are held back until it is taken, so the tests
 * compare the journal written by Noter with that of a fresh build. Builders come in two forms, a
 * plain function that runs in one go and a coroutine that does one step at a time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Shared by every Noter and alive across tests, so the fixture's constructor empties it.
std::vector<std::string> journal;

// Writes "<object>.<hook>" for the hooks a template's hierarchy gets.
class Noter : public Behaviour {
public:
    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // Empty unless a builder sets it on its finished root. That works for a spare because its
    // OnCreate runs only when the spare is taken, after the builder has returned.
    std::function<void()> onCreate;

private:
    void Note(const char* hook) {
        // The entry is written before the callback runs, so whatever the callback instantiates is
        // noted after it.
        journal.push_back(gameObject().name() + "." + hook);
        if (onCreate && std::string(hook) == "OnCreate") onCreate();
    }
};

// These two sit at file scope because ShellInSteps is a free function with no fixture to reach.
// The fixture's constructor resets them for each test.
int stepBuilds = 0;
bool stepFails = false;

// The shell of the fixture below in three steps: the root, then a part a step.
BuildSteps ShellInSteps() {
    // Counts starts, not steps: a resumed coroutine goes on after its last pause and does not pass
    // here again.
    ++stepBuilds;
    GameObject& root = GameObject::Create("shell");
    root.AddComponent<Noter>();
    for (const char* name : {"left", "right"}) {
        // Pausing before each part gives three steps: the root alone, then "left", then "right".
        co_await BuildSteps::Pause();
        // Fails in the third step, when the root and "left" already exist and have to be cleared
        // away.
        if (stepFails && std::string(name) == "right") throw std::runtime_error("cracked");
        GameObject& part = GameObject::Create(name);
        part.transform().SetParent(&root.transform(), false);
        part.AddComponent<Noter>();
    }
    co_return root;
}

// Gives each test a fresh World with cleared counters, and templates whose builder runs can be
// counted. The builder made by Shell captures the fixture, so such a template must not outlive the
// test.
class TemplateSpareTest : public ::testing::Test {
protected:
    // Every frame counts as quiet unless a test says otherwise.
    TemplateSpareTest() {
        journal.clear();
        stepBuilds = 0;
        stepFails = false;
        // An hour is more than any frame can use up, so each Step finds time to build. A test that
        // wants busy frames sets this to zero.
        world.loop().SetSpareWork(std::chrono::hours(1));
    }

    // A root over two parts, each noting its hooks; `builds` counts the builder's runs.
    ObjectTemplate Shell(bool keepsSpare = true) {
        return {"Shell", [this]() -> GameObject& {
                    ++builds;
                    GameObject& root = GameObject::Create("shell");
                    root.AddComponent<Noter>();
                    for (const char* name : {"left", "right"}) {
                        GameObject& part = GameObject::Create(name);
                        part.transform().SetParent(&root.transform(), false);
                        part.AddComponent<Noter>();
                    }
                    return root;
                },
                keepsSpare};
    }

    // Counts only what a scene search can see, so the parts of a waiting spare are not included.
    size_t Noters() const { return FindObjectsOfType<Noter>().size(); }

    // Builds a spare of `kept` (a step of it, if it builds in steps), then loads another scene.
    void LoadASceneOverASpareOf(const ObjectTemplate& kept, int sceneIndex) {
        Scene::RegisterScene(sceneIndex, [] { GameObject::Create("next"); });
        world.scene().KeepSpare(kept);
        // True means that there was something to work on, not that a spare is ready: a single step
        // or a failed build gives true as well.
        ASSERT_TRUE(world.scene().BuildSpare());
        LoadScene(sceneIndex);
        world.Step();
    }

    engine::testing::World world;
    int builds = 0;
};

// For each object OnCreate comes directly before OnEnable, with the root ahead of its parts and
// the parts in sibling order.
const std::vector<std::string> kShellHooks{"shell.OnCreate", "shell.OnEnable", "left.OnCreate",
                                           "left.OnEnable",  "right.OnCreate", "right.OnEnable"};

TEST_F(TemplateSpareTest, ASpareIsUnseenUntilTakenAndThenGetsTheHooksOfAFreshBuild) {
    const ObjectTemplate shell = Shell();
    GameObject& holder = GameObject::Create("holder");
    holder.transform().SetPosition({4, 0, 0});
    GameObject& fresh = Instantiate(shell, &holder.transform());
    EXPECT_EQ(journal, kShellHooks);
    journal.clear();
    // Taken before the spare exists, to show that building one adds no root.
    const size_t roots = world.scene().roots().size();

    // No KeepSpare is needed here, since the Instantiate above already made the template wanted.
    ASSERT_TRUE(world.scene().BuildSpare());
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(world.scene().spareCount(), 1u);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(world.scene().roots().size(), roots);
    EXPECT_EQ(Noters(), 3u);

    GameObject& taken = Instantiate(shell, &holder.transform());
    // Still 2, one run for the fresh object and one for the spare: taking the spare ran no
    // builder.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(world.scene().spareCount(), 0u);
    EXPECT_NE(&taken, &fresh);
    EXPECT_EQ(journal, kShellHooks);
    EXPECT_EQ(taken.transform().parent(), &holder.transform());
    // The spare was built without a parent and takes its place on joining the holder: its local
    // position of zero becomes the holder's (4, 0, 0).
    EXPECT_EQ(taken.transform().position(), Vector3(4, 0, 0));
    EXPECT_EQ(taken.transform().childCount(), 2);
    EXPECT_EQ(Noters(), 6u);
}

TEST_F(TemplateSpareTest, QuietFramesBuildWantedSparesOnlyForTemplatesThatKeepThem) {
    const ObjectTemplate kept = Shell();
    // Every frame busy first, then every frame quiet.
    world.loop().SetSpareWork(std::chrono::microseconds(0));
    world.scene().KeepSpare(kept);
    world.Step(3);
    EXPECT_EQ(world.scene().spareCount(), 0u);
    world.loop().SetSpareWork(std::chrono::hours(1));
    world.scene().KeepSpare(kept);
    world.Step();
    EXPECT_EQ(world.scene().spareCount(), 1u);
    // Takes the spare, so the count of runs stays at 1. It also leaves the template wanted, and
    // the next quiet frame builds the replacement.
    Instantiate(kept);
    EXPECT_EQ(builds, 1);
    world.Step();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(world.scene().spareCount(), 1u);
    // One spare is already waiting, so three more quiet frames build nothing.
    world.Step(3);
    EXPECT_EQ(builds, 2);

    builds = 0;
    ObjectTemplate plain = Shell(false);
    // A spare of "Shell" is still waiting at this point, so this template goes by a name of its
    // own.
    plain.name = "Plain";
    world.scene().KeepSpare(plain);
    Instantiate(plain);
    world.Step(3);
    Instantiate(plain);
    // These are the two Instantiate calls. KeepSpare and three quiet frames added no run, because
    // the template does not keep spares.
    EXPECT_EQ(builds, 2);
}

TEST_F(TemplateSpareTest, ABuilderOfTwoRootsOrOneThatThrowsKeepsNoSpareAndLeavesNothing) {
    struct Case {
        const char* name;
        bool throws;
        LogLevel level;
        const char* logged;
    };
    // "Pair" returns its first object and leaves the second as another root. "Broken" throws once
    // both objects exist, so both cases have two objects to clear away.
    for (const Case& c : {Case{"Pair", false, LogLevel::Warning, "builds more than one root"},
                          Case{"Broken", true, LogLevel::Error, "failed to build: cracked"}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Lets the same builder throw while the spare is built and succeed when Instantiate runs
        // it later.
        bool building = true;
        const ObjectTemplate odd{c.name, [&]() -> GameObject& {
                                     GameObject& first = GameObject::Create("first");
                                     first.AddComponent<Noter>();
                                     GameObject::Create("second").AddComponent<Noter>();
                                     if (c.throws && building) throw std::runtime_error("cracked");
                                     return first;
                                 },
                                 true};
        // Compared again after the failed build, so an object left behind would show even where it
        // is no root.
        const size_t objects = world.scene().objectCount();
        world.scene().KeepSpare(odd);
        ASSERT_TRUE(world.scene().BuildSpare());
        EXPECT_TRUE(world.HasLog(c.level, c.logged));
        EXPECT_EQ(world.scene().objectCount(), objects);
        EXPECT_EQ(world.scene().spareCount(), 0u);
        EXPECT_TRUE(journal.empty());
        // Not tried again, and still built on the spot.
        EXPECT_FALSE(world.scene().BuildSpare());
        building = false;
        Instantiate(odd);
        EXPECT_EQ(world.scene().objectCount(), objects + 2);
        EXPECT_EQ(world.scene().spareCount(), 0u);
    }
}

TEST_F(TemplateSpareTest, SparesGoWithASceneLoadWithoutHooksAndAreBuiltAgain) {
    const ObjectTemplate shell = Shell();
    LoadASceneOverASpareOf(shell, 41);
    EXPECT_TRUE(journal.empty());
    // The frame that loaded the scene had time for a new one.
    EXPECT_EQ(world.scene().spareCount(), 1u);
    // One run for the spare that went with the old scene and one for its replacement. The first
    // got no OnDestroy, just as it had got no OnCreate.
    EXPECT_EQ(builds, 2);
    GameObject& taken = Instantiate(shell);
    EXPECT_EQ(journal, kShellHooks);
    EXPECT_EQ(taken.transform().childCount(), 2);
}

TEST_F(TemplateSpareTest, AHookOfATakenSpareInstantiatingItsOwnTemplateGetsAFreshOne) {
    ObjectTemplate shell = Shell();
    // A copy of the first builder, needed because shell.build is replaced below. Calling
    // shell.build from inside the new builder would recurse without end.
    const auto build = shell.build;
    GameObject* inner = nullptr;
    bool nested = false;
    shell.build = [&, build]() -> GameObject& {
        GameObject& root = build();
        root.GetComponent<Noter>()->onCreate = [&] {
            // The inner object's root carries this callback too, and without the flag each
            // instance would create another.
            if (nested) return;
            nested = true;
            // The outer spare has already left the store when its hooks run, so this call cannot
            // be handed the same object.
            inner = &Instantiate(shell);
        };
        return root;
    };
    world.scene().KeepSpare(shell);
    ASSERT_TRUE(world.scene().BuildSpare());
    GameObject& outer = Instantiate(shell);
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(inner, &outer);
    // One run for the spare that became outer and one for inner.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(outer.transform().childCount(), 2);
    EXPECT_EQ(inner->transform().childCount(), 2);
    EXPECT_EQ(Noters(), 6u);
}

TEST_F(TemplateSpareTest, ABuilderOfASpareMayInstantiateATemplateThatKeepsOneToo) {
    ObjectTemplate lid = Shell();
    lid.name = "Lid";
    ObjectTemplate box{"Box", [&]() -> GameObject& {
                           GameObject& root = GameObject::Create("box");
                           // Runs while the box itself is being built as a spare, so the hooks of
                           // the lid have to wait along with those of the box.
                           Instantiate(lid, &root.transform());
                           return root;
                       },
                       true};
    world.scene().KeepSpare(box);
    ASSERT_TRUE(world.scene().BuildSpare());
    EXPECT_EQ(world.scene().spareCount(), 1u);
    EXPECT_TRUE(journal.empty());
    GameObject& taken = Instantiate(box);
    EXPECT_EQ(taken.transform().childCount(), 1);
    // The box has no Noter of its own, so the journal holds only the lid's hooks, under the object
    // names its builder gives.
    EXPECT_EQ(journal, kShellHooks);
}

TEST_F(TemplateSpareTest, ASpareInStepsIsBuiltAStepAQuietFrameUnseenAndTakenLikeAFreshOne) {
    const ObjectTemplate steps = ObjectTemplate::InSteps("Steps", ShellInSteps, true);
    // A fresh object is wanted at once, so all three steps run within this call. It also marks the
    // template as wanted for the loop below.
    GameObject& fresh = Instantiate(steps);
    EXPECT_EQ(journal, kShellHooks);
    EXPECT_EQ(fresh.transform().childCount(), 2);
    journal.clear();
    const size_t roots = world.scene().roots().size();
    const size_t objects = world.scene().objectCount();

    for (size_t step = 1; step <= 3; ++step) {
        world.Step();
        // The object count includes the hidden parts, one more for each step, while the roots and
        // the Noter search do not show them.
        EXPECT_EQ(world.scene().objectCount(), objects + step) << step;
        EXPECT_EQ(world.scene().roots().size(), roots) << step;
        EXPECT_EQ(Noters(), 3u) << step;
        // A spare counts only once its last step is done: 0, 0, then 1.
        EXPECT_EQ(world.scene().spareCount(), step == 3 ? 1u : 0u) << step;
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(stepBuilds, 2);

    GameObject& taken = Instantiate(steps);
    EXPECT_EQ(stepBuilds, 2);
    EXPECT_EQ(journal, kShellHooks);
    EXPECT_EQ(taken.transform().childCount(), 2);
    EXPECT_EQ(world.scene().roots().size(), roots + 1);
}

TEST_F(TemplateSpareTest, TakingASpareHalfBuiltFinishesItInsteadOfStartingAgain) {
    const ObjectTemplate steps = ObjectTemplate::InSteps("Steps", ShellInSteps, true);
    world.scene().KeepSpare(steps);
    ASSERT_TRUE(world.scene().BuildSpare());
    ASSERT_EQ(world.scene().spareCount(), 0u);
    GameObject& holder = GameObject::Create("holder");
    GameObject& taken = Instantiate(steps, &holder.transform());
    // One start in all: Instantiate resumed the coroutine after its first pause and ran the two
    // steps that were left.
    EXPECT_EQ(stepBuilds, 1);
    EXPECT_EQ(journal, kShellHooks);
    EXPECT_EQ(taken.transform().parent(), &holder.transform());
    EXPECT_EQ(taken.transform().childCount(), 2);
    EXPECT_EQ(Noters(), 3u);
}

TEST_F(TemplateSpareTest, AStepThatThrowsOrASceneLoadMidwayLeavesNothingOfTheSpare) {
    const ObjectTemplate steps = ObjectTemplate::InSteps("Steps", ShellInSteps, true);
    const size_t objects = world.scene().objectCount();
    stepFails = true;
    world.scene().KeepSpare(steps);
    // The first two calls build the root and "left", and the third throws.
    for (int step = 0; step < 3; ++step) world.scene().BuildSpare();
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "A spare of template 'Steps' failed to build: cracked"));
    EXPECT_EQ(world.scene().objectCount(), objects);
    EXPECT_EQ(world.scene().spareCount(), 0u);
    EXPECT_FALSE(world.scene().BuildSpare()) << "not tried again";

    stepFails = false;
    // "Steps" is not tried again after its failure, so the second half uses another template.
    const ObjectTemplate lid = ObjectTemplate::InSteps("Lid", ShellInSteps, true);
    LoadASceneOverASpareOf(lid, 42);
    EXPECT_TRUE(journal.empty());
    // The half-built spare went with the old scene. The frame that loaded the new one had room for
    // no more than a first step, so none is finished yet.
    EXPECT_EQ(world.scene().spareCount(), 0u);
    world.Step(3);
    EXPECT_EQ(world.scene().spareCount(), 1u) << "built again, a step a frame";
    EXPECT_EQ(Instantiate(lid).transform().childCount(), 2);
    EXPECT_EQ(journal, kShellHooks);
}

} // namespace

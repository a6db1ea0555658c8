/*
 * Destruction is tested here in two stages: the end of the frame runs the OnDestroy hooks and
 * turns references to the objects false, and a later call with a time budget releases their
 * memory. Mortal writes both moments to a shared journal, which can be cleared between the stages
 * so that the second is checked alone. The scene's count of dead objects shows how many wait
 * between the two.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Notes its OnDestroy hook and, apart, the moment its memory goes.
class Mortal : public Behaviour {
public:
    ~Mortal() override { journal.push_back("~" + label); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
    std::string label;
};

class DeadObjectsTest : public ::testing::Test {
protected:
    DeadObjectsTest() { journal.clear(); }

    GameObject& Make(const std::string& label, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(label);
        if (parent) object.transform().SetParent(&parent->transform(), false);
        object.AddComponent<Mortal>().label = label;
        return object;
    }

    engine::testing::World world;
};

TEST_F(DeadObjectsTest, ADestroyedObjectIsDeadAtOnceAndItsMemoryGoesLaterOldestFirst) {
    GameObject& shell = Make("shell");
    Make("part", &shell);
    GameObject& cap = Make("cap");
    Ref<Mortal> part = shell.transform().GetChild(0)->gameObject().GetComponent<Mortal>();
    Destroy(shell);
    Destroy(cap);
    world.scene().RunEndOfFrame();

    EXPECT_FALSE(part);
    EXPECT_EQ(journal, (std::vector<std::string>{"shell.OnDestroy", "part.OnDestroy", "cap.OnDestroy"}));
    EXPECT_EQ(world.scene().deadCount(), 3u);
    journal.clear();
    // A zero budget still frees these three. Within a tree the child goes before its parent, while
    // separate trees keep the order in which they were destroyed: part, shell, cap.
    world.scene().FreeDead(std::chrono::microseconds(0));
    EXPECT_EQ(journal, (std::vector<std::string>{"~part", "~shell", "~cap"}));
    EXPECT_EQ(world.scene().deadCount(), 0u);
}

TEST_F(DeadObjectsTest, FreeingStopsAtItsBudgetButAlwaysFreesAFew) {
    GameObject& heap = Make("heap");
    for (int i = 0; i < 39; ++i) Make("piece", &heap);
    Destroy(heap);
    world.scene().RunEndOfFrame();
    ASSERT_EQ(world.scene().deadCount(), 40u);
    journal.clear();

    constexpr size_t kBatch = engine::Scene::kDeadFreedAtLeast;
    world.scene().FreeDead(std::chrono::microseconds(0));
    EXPECT_EQ(journal.size(), kBatch);
    EXPECT_EQ(world.scene().deadCount(), 40u - kBatch);
    // The first call was made above, so counting starts at 1. The total reaches 40 only if the
    // batch divides it: a batch of 8 takes 5 calls, whereas 7 would stop at 35.
    for (size_t call = 1; call < 40u / kBatch; ++call) world.scene().FreeDead(std::chrono::microseconds(0));
    EXPECT_EQ(world.scene().deadCount(), 0u);
    EXPECT_EQ(journal.size(), 40u);
}

TEST_F(DeadObjectsTest, TheFrameThatDestroysFreesWhatItHasTimeFor) {
    Destroy(Make("toy"));
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"toy.OnDestroy", "~toy"}));
}

// Uses no fixture, because the world has to end inside the test for the effect of its destructor
// to be read.
TEST(DeadObjectsSceneTest, TheSceneFreesWhatIsLeftWhenItGoes) {
    journal.clear();
    {
        engine::testing::World world;
        GameObject& object = GameObject::Create("left behind");
        object.AddComponent<Mortal>().label = "left behind";
        Destroy(object);
        world.scene().RunEndOfFrame();
        EXPECT_EQ(world.scene().deadCount(), 1u);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"left behind.OnDestroy", "~left behind"}));
}

} // namespace

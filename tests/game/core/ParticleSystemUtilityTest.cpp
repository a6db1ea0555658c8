/*
 * Checks how SetEmission switches particle emission over a small tree of objects. GoogleTest
 * builds a new fixture for each test, so flags changed in one never reach the next. A test calls
 * the utility on the first root system, then reads the flags or the particle count back through
 * the pointers the fixture kept. The last argument decides whether systems other than the given
 * one change.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ParticleSystemUtility.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

// An effect of two systems on its root, one on an active child, one under an inactive child.
class ParticleSystemUtilityTest : public ::testing::Test {
protected:
    ParticleSystemUtilityTest() {
        auto& effect = GameObject::Create("effect");
        root = &effect.AddComponent<ParticleSystem>();
        rootSecond = &effect.AddComponent<ParticleSystem>();
        child = &Child(effect, "sparks").AddComponent<ParticleSystem>();
        auto& hidden = Child(effect, "hidden");
        hidden.SetActive(false);
        inactive = &Child(hidden, "smoke").AddComponent<ParticleSystem>();
        for (ParticleSystem* system : {root, rootSecond, child, inactive}) system->emission().rateOverTime = 60;
    }

    static GameObject& Child(GameObject& parent, const char* name) {
        auto& object = GameObject::Create(name);
        object.transform().SetParent(&parent.transform(), false);
        return object;
    }

    // Members are built before the constructor body runs, so the world exists by the time the
    // first object is created.
    engine::testing::World world;
    ParticleSystem* root = nullptr;
    ParticleSystem* rootSecond = nullptr;
    ParticleSystem* child = nullptr;
    ParticleSystem* inactive = nullptr;
};

TEST_F(ParticleSystemUtilityTest, WithChildrenItSwitchesTheObjectAndItsActiveDescendants) {
    ParticleSystemUtility::SetEmission(*root, false, true);
    EXPECT_FALSE(root->emission().enabled);
    EXPECT_FALSE(rootSecond->emission().enabled);
    EXPECT_FALSE(child->emission().enabled);
    // The fixture never sets this flag, so it holds only if emission starts enabled and the call
    // passed over the inactive branch.
    EXPECT_TRUE(inactive->emission().enabled);

    ParticleSystemUtility::SetEmission(*root, true, true);
    EXPECT_TRUE(root->emission().enabled);
    EXPECT_TRUE(child->emission().enabled);
}

TEST_F(ParticleSystemUtilityTest, WithoutChildrenItSwitchesTheGivenSystemOnly) {
    ParticleSystemUtility::SetEmission(*root, false, false);
    EXPECT_FALSE(root->emission().enabled);
    EXPECT_TRUE(rootSecond->emission().enabled);
    EXPECT_TRUE(child->emission().enabled);
}

TEST_F(ParticleSystemUtilityTest, ParticlesAlreadyOutLiveOn) {
    world.Step(30);
    int emitted = root->particleCount();
    // With nothing emitted, the comparison at the end would hold as 0 == 0 and prove nothing.
    ASSERT_GT(emitted, 0);
    ParticleSystemUtility::SetEmission(*root, false, true);
    world.Step(30);
    EXPECT_EQ(root->particleCount(), emitted); // none new, none gone (they live 5 s)
}

} // namespace

/*
 * Checks the shell variant that feeds its broken parts to a hoover instead of throwing them. One
 * kill in a five-part chain sets off the whole cascade; the tests compare the order of deaths with
 * the order in which parts reach the hoover, and check which of two completion events is raised.
 */
#include "game/phases/crash/ChocolateEggHoover.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/interface/Sound.h"
#include "game/phases/crash/Hoover.h"
#include "tests/game/phases/crash/ShellFixture.h"

namespace crashtest {
namespace {

class ChocolateEggHooverTest : public ShellFixture {
protected:
    ChocolateEggHooverTest() {
        // Created before the shell, because the setup callback below hands it over while the shell
        // is being built.
        hoover = &engine::GameObject::Create("hoover").AddComponent<Hoover>();
        shell = &BuildShell<ChocolateEggHoover>(Chain(5), {}, [this](ChocolateEggHoover& egg) {
            egg.hoover = hoover;
            egg.hitSoundType = EggPartSound::Chocolate;
        });
        recorded = shell;
        shell->OnAllPartKilled.Add([this] { ++ownCompletions; });
        // Derived and base class each have an event of this name. The cast reaches the base's one,
        // which the derived name hides, so the two can be counted apart.
        static_cast<ChocolateEgg&>(*shell).OnAllPartKilled.Add([this] { ++baseCompletions; });
    }

    Hoover* hoover = nullptr;
    ChocolateEggHoover* shell = nullptr;
    int ownCompletions = 0;
    int baseCompletions = 0;
};

TEST_F(ChocolateEggHooverTest, TheCascadeHandsEveryPartItKillsToTheHooverWithoutThrowingIt) {
    Part(*shell, 2).Kill(true);

    // Killing 2 leaves 0 with one live neighbour, so it falls; its nested run finds 1, then 3,
    // then 4.
    ASSERT_EQ(deaths, (std::vector<int>{2, 0, 1, 3, 4}));
    ASSERT_EQ(hoover->PartsToEat().size(), 4u) << "the part killed by hand is not the cascade's";
    const int handed[] = {4, 3, 1, 0}; // each handed over once its own nested run is over
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(hoover->PartsToEat()[i].get(), &Part(*shell, handed[i]).transform()) << i;
        // Kinematic and hung under the phase: the part has left the shell but got no impulse, so
        // the hoover can move it.
        EXPECT_TRUE(Part(*shell, handed[i]).rigidbody->isKinematic());
        EXPECT_EQ(Part(*shell, handed[i]).transform().parent(), &phase->transform());
    }
}

TEST_F(ChocolateEggHooverTest, OnlyItsOwnCompletionIsRaisedOnceAndNoSoundPlays) {
    Part(*shell, 2).Kill(true);
    EXPECT_EQ(engine::Scene::Current().FindObjectOfType<Sound>(), nullptr) << "the hoover shell never calls the sound";

    ChocolateEgg& other = BuildShell(FullyConnected(15), {0, 5, 0});
    // A kill in another shell makes the finished shell check itself again, which must not raise
    // its completion a second time.
    Part(other, 0).Kill(true);

    EXPECT_EQ(ownCompletions, 1);
    EXPECT_EQ(baseCompletions, 0);
}

} // namespace
} // namespace crashtest

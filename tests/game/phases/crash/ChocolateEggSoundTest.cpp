/*
 * Checks that a burst of kills makes one sound, in the material of the shell where it began. Three
 * shells of different materials share one phase; killing the middle of a chain brings down all its
 * parts through nested runs, and each run also visits the other shells.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/phases/crash/ChocolateEgg.h"
#include "tests/game/interface/SoundFixture.h"
#include "tests/game/phases/crash/ShellFixture.h"

namespace crashtest {
namespace {

class ChocolateEggSoundTest : public soundtest::SoundFixture {
protected:
    ChocolateEggSoundTest() {
        // The first slot is empty on purpose: a shell of that material has no sound to play.
        BuildSound(8, [this](Sound& service) {
            service.breakables.eggPartSounds = {nullptr, Group("chocolate", {Clip("chocolate", 1)}),
                                                Group("nest", {Clip("nest", 1)})};
        });
        world.StepSeconds(1);
    }

    // Built in the member initializer, since a reference must be bound at once. It therefore
    // exists before the constructor body runs and before any shell is attached to it.
    engine::GameObject& phase = [] () -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::Create("crash phase");
        object.AddComponent<gametest::TestPhase>();
        return object;
    }();

    ChocolateEgg& Shell(const Neighbours& neighbours, EggPartSound sound) {
        engine::GameObject& root = engine::GameObject::Create("shell");
        root.transform().SetParent(&phase.transform(), false);
        ChocolateEgg* shell = nullptr;
        {
            // The sound type and the parts are set while the scope is open, and the inner braces
            // close it before the shell is returned to the test.
            engine::ConstructionScope scope;
            shell = &root.AddComponent<ChocolateEgg>();
            shell->hitSoundType = sound;
            AddShellParts(root, neighbours);
        }
        return *shell;
    }
};

TEST_F(ChocolateEggSoundTest, ABurstOfNestedKillsAcrossShellsSoundsOnceInTheFirstShellsMaterial) {
    ChocolateEgg& chocolate = Shell(Chain(5), EggPartSound::Chocolate);
    // These two shells lose nothing: each of their parts keeps 14 live neighbours. They are there
    // to show that being visited adds no sound of their own.
    Shell(FullyConnected(15), EggPartSound::None);
    Shell(FullyConnected(15), EggPartSound::LozaNest);

    chocolate.EggParts()[2]->Kill(false);

    EXPECT_EQ(PlayingClips().size(), 1u) << "five kills in three shells, one throttled sound";
    ASSERT_FALSE(PlayingClips().empty());
    EXPECT_EQ(PlayingClips()[0]->name(), "chocolate");
}

} // namespace
} // namespace crashtest

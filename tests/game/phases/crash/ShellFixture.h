#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/phases/crash/ChocolateEgg.h"
#include "game/phases/crash/EggPart.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/TestPhase.h"

namespace crashtest {

// Who touches whom, by part index.
using Neighbours = std::vector<std::vector<int>>;

Neighbours Chain(int count);
Neighbours Ring(int count);
Neighbours FullyConnected(int count);

// Small kinematic boxes under `root`, laid on a circle of radius 1 about it, linked as told.
void AddShellParts(engine::GameObject& root, const Neighbours& neighbours);

// Shells as a crash step holds them: phase, holder, shell root and its parts, each part a small
// kinematic box laid on a circle of radius 1 about the shell's centre.
class ShellFixture : public gametest::GameTest {
protected:
    ShellFixture();
    ~ShellFixture() override;

    template <typename Shell = ChocolateEgg>
    Shell& BuildShell(const Neighbours& neighbours, engine::Vector3 centre = {},
                      const std::function<void(Shell&)>& configure = {}) {
        Shell* shell = nullptr;
        {
            engine::ConstructionScope scope;
            engine::GameObject& root = ShellRoot(centre);
            shell = &root.AddComponent<Shell>();
            if (configure) configure(*shell);
            AddShellParts(root, neighbours);
        }
        return *shell;
    }

    static EggPart& Part(const ChocolateEgg& shell, int index) { return *shell.EggParts()[static_cast<size_t>(index)]; }
    static int LiveCount(const ChocolateEgg& shell);
    // Records, in order, the parts that die, as indexes into `shell`'s parts; subscribed before
    // any shell so that it sees each death before the cascade that follows it.
    std::vector<int> deaths;
    const ChocolateEgg* recorded = nullptr;

    gametest::TestPhase* phase = nullptr;
    engine::GameObject* holder = nullptr;

private:
    engine::GameObject& ShellRoot(engine::Vector3 centre);
    void RecordDeaths();

    std::vector<bool> seenDead;
    engine::EventToken recorder{};
};

} // namespace crashtest

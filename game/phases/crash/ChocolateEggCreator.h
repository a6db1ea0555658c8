#pragma once

#include <string>
#include <vector>

#include "game/core/ModelSetType.h"
#include "game/phases/crash/ChocolateEggSet.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// How a phase holding a table of shell rows builds the shell of the chosen set. The table may
// lack the set's row: the Monsters row serves then, and every fault is logged under `owner`.
class ChocolateEggCreator {
public:
    // `owner` prefixes the messages ("StandartCrashPhase"); `withoutEgg` says what happens when
    // no row serves ("the crash step is skipped").
    ChocolateEggCreator(std::string owner, std::string withoutEgg);

    // The chosen set's type, Monsters without a chosen set.
    static ModelSetType ChosenType();
    // The first row of `type` when its template loaded, else the Monsters row's (logged); null,
    // logged, when neither serves.
    const ChocolateEggSet* ChooseEggSet(const std::vector<ChocolateEggSet>& rows, ModelSetType type) const;
    // An instance of the row's template at the place's world pose, as its child, at unit scale.
    static engine::GameObject& Create(const ChocolateEggSet& row, engine::Transform& place);

private:
    std::string owner;
    std::string withoutEgg;
};

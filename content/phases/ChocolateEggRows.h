#pragma once

#include <vector>

#include "game/phases/crash/ChocolateEggSet.h"

// The chocolate egg rows of the variants that break or unwrap one: Monsters, the row taken when
// no set is chosen, then one row per set of the collection, all on the game's chocolate shell.
class ChocolateEggRows {
public:
    static std::vector<ChocolateEggSet> All();
};

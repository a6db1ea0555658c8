#pragma once

#include <memory>
#include <vector>

#include "game/interface/SoundData.h"

// The hit sounds of shell parts, indexed by their EggPartSound value; element 0 stands for
// None and never plays, and element 5 (Shard) also serves the scale bits of the knife.
struct BreakablesSounds {
    std::vector<std::shared_ptr<SoundData>> eggPartSounds;
};

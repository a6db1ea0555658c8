#pragma once

#include <vector>

#include "content/templates/SetArt.h"

// Toys made of blocks: a robot, a piglet and a cat.
class BlockToys {
public:
    static std::vector<ToyArt> Toys();
};

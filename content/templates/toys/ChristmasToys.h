#pragma once

#include <vector>

#include "content/templates/SetArt.h"

// A snowman, an elf, a little tree and a gift with a face.
class ChristmasToys {
public:
    static std::vector<ToyArt> Toys();
};

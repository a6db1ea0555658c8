#pragma once

#include <vector>

#include "content/templates/SetArt.h"

// Little wizards in robes and pointed hats, each with a glowing staff.
class MageToys {
public:
    static std::vector<ToyArt> Toys();
};

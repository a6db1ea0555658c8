#pragma once

#include <vector>

#include "content/templates/SetArt.h"

// A grinning pumpkin, a shy ghost and a round little bat.
class HalloweenToys {
public:
    static std::vector<ToyArt> Toys();
};

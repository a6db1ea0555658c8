#pragma once

#include <vector>

#include "content/templates/SetArt.h"

// Little caped heroes.
class HeroToys {
public:
    static std::vector<ToyArt> Toys();
};

#pragma once

#include <vector>

#include "content/templates/SetArt.h"

// Bearded, bespectacled and beanied: two hipsters and their coffee.
class HipsterToys {
public:
    static std::vector<ToyArt> Toys();
};

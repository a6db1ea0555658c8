#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/synth/Signal.h"

namespace synth {

// One clip the game ships: its file name (without ".wav") and how it is made.
struct Recipe {
    std::string name;
    std::string description;
    std::function<Signal()> make;
};

const std::vector<Recipe>& Recipes();

} // namespace synth

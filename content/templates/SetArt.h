#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

// One toy of a set: its template's name, which is also the asset name the saved progress
// records, and its builder.
struct ToyArt {
    std::string name;
    std::function<engine::GameObject&()> build;
};

// The look of one model set: the set type it is made for (its name), the egg's two colours and
// its foil band (which its shelf takes up too), and its toys.
struct SetArt {
    std::string setType;
    engine::Color shell;
    engine::Color cap;
    engine::Color foil;
    std::vector<ToyArt> toys;
};

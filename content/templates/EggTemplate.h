#pragma once

#include "content/templates/SetArt.h"

// A set's egg: a toon egg in the set's two colours, its cap split off by a band of foil, a few
// dots of the cap's colour below. Resting on y = 0.
class EggTemplate {
public:
    static constexpr float kWidth = 0.95f;
    static constexpr float kHeight = 1.25f;

    static engine::GameObject& Build(const SetArt& set);
};

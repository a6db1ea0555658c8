#pragma once

#include "engine/core/GameObject.h"

// The cup the egg stands in while it is broken: a pastel cup on a short foot, its rim at kRimY
// so that an egg centred on the origin sits down in it by its lower part.
class EggHolderTemplate {
public:
    static constexpr float kRimY = -0.36f;

    static engine::GameObject& Build();
};

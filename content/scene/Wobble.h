#pragma once

#include "engine/core/Behaviour.h"

// Rocks its object gently about Z, as an egg about to hatch.
class Wobble : public engine::Behaviour {
public:
    float degrees = 6;
    float cyclesPerSecond = 0.8f;

protected:
    void OnUpdate() override;
};

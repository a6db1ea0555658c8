#pragma once

#include "engine/core/Behaviour.h"

// Turns its object about its own Z axis, for the rays of the finish shine.
class ShineSpin : public engine::Behaviour {
public:
    float degreesPerSecond = 25;

protected:
    void OnUpdate() override;
};

#pragma once

#include "engine/core/GameObject.h"

// The rocket capsule variant: the toy rocket on its pad where the capsule stands, its wick
// burnt down by holds and taps, launched at the threshold; the launch's animation event opens
// it, and the toy's parts drop where the rocket stood.
class RocketCapsulePhaseTemplate {
public:
    // The wick burns from 0; at this much of it the rocket goes.
    static constexpr float kLaunchAt = 0.9f;

    static engine::GameObject& Build();
};

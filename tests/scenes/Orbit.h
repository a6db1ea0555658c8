#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine::testing {

// Circles its object around a centre, for a trail to follow.
class Orbit final : public Behaviour {
public:
    Vector3 center;
    float radius = 1;
    float height = 0;
    // Radians per second.
    float speed = 3;
    float phase = 0;

protected:
    void OnUpdate() override;
};

} // namespace engine::testing

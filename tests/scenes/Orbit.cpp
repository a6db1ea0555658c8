#include "tests/scenes/Orbit.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine::testing {

void Orbit::OnUpdate() {
    float angle = phase + speed * Time::time();
    // A gentle bob makes the trail a wave rather than a flat ring.
    Vector3 offset(std::cos(angle) * radius, height + 0.25f * std::sin(angle * 2), std::sin(angle) * radius);
    transform().SetPosition(center + offset);
}

} // namespace engine::testing

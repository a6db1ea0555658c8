#include "content/scene/Wobble.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

void Wobble::OnUpdate() {
    // Real time, so it rocks on whatever the game's time scale.
    float phase = 2 * engine::Mathf::PI * cyclesPerSecond * engine::Time::realtimeSinceStartup();
    transform().SetLocalEulerAngles({0, 0, degrees * std::sin(phase)});
}

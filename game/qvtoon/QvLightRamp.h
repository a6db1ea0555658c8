#pragma once

#include "engine/math/Color.h"

namespace Dorvik::UltimateQvToon {

// The toon shader's four-step light ramp: a colour at each of four points along the light.
struct QvLightRamp {
    engine::Color rampColor1;
    engine::Color rampColor2;
    engine::Color rampColor3;
    engine::Color rampColor4;
    float pointValue1 = 0;
    float pointValue2 = 0;
    float pointValue3 = 0;
    float pointValue4 = 0;

    bool operator==(const QvLightRamp&) const = default;
};

} // namespace Dorvik::UltimateQvToon

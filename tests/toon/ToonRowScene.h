#pragma once

#include "engine/math/Color.h"

// Not part of the game: a row of toon eggs, each showing one of the shader's effects (light
// ramp, fresnel, high gradient, fade), above a bigger egg that blends between two toon materials
// there and back for ever, for a look at the toon values and their blends.
class ToonRowScene {
public:
    // The blend waits this long, then takes kBlendSeconds each way with a linear ease, so its t is
    // 0, 0.5 and 1 after 30, 60 and 90 frames at 60 per second.
    static constexpr float kBlendDelay = 0.5f;
    static constexpr float kBlendSeconds = 1.0f;
    static constexpr engine::Color kBackdropTop{0.97f, 0.86f, 0.95f, 1};

    // Builds into the current scene.
    static void Build();
};

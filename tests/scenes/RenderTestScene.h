#pragma once

#include "engine/math/Color.h"

namespace engine::testing {

// A scene for looking at the renderer, not part of the game: a toon-shaded egg on a pedestal
// before a pastel backdrop, under a shadowing light, with a burst of confetti and a sparkle
// circling the egg with a trail.
class RenderTestScene {
public:
    // The colours the e2e test looks for.
    static constexpr Color kBackdropTop{0.98f, 0.85f, 0.92f, 1};
    static constexpr Color kBackdropBottom{1.0f, 0.94f, 0.84f, 1};
    static constexpr Color kEggColor{0.38f, 0.74f, 0.96f, 1};

    // Builds into the current scene.
    static void Build();
};

} // namespace engine::testing

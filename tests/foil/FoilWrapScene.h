#pragma once

#include "engine/math/Color.h"

// Not part of the game: the chocolate egg in its holder on a pastel table, wrapped in the front
// and back foil packs, peeled by a script through the wrappers' own calls for a look at the
// foil: wrapped until kPeelStart, the front rolled back to about half by kHoldFront, swiped off
// to the table at kSwipeFront, the egg turned half round by kFlipEnd, the back rolled half off by
// kHoldBack and swiped off at kSwipeBack. Runs at any frame time.
class FoilWrapScene {
public:
    static constexpr float kPeelStart = 0.4f;
    static constexpr float kHoldFront = 1.8f;
    static constexpr float kSwipeFront = 2.4f;
    static constexpr float kFlipStart = 3.1f;
    static constexpr float kFlipEnd = 3.5f;
    static constexpr float kHoldBack = 4.7f;
    static constexpr float kSwipeBack = 5.2f;
    static constexpr float kEggHeight = 1.35f;
    static constexpr engine::Color kBackdropTop{0.86f, 0.9f, 1.0f, 1};

    // Builds into the current scene.
    static void Build();
};

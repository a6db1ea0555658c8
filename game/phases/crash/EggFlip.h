#pragma once

#include "engine/math/Vector3.h"

class EggSpot;
class IntersectSphere;

// The one flip of the tap and shooter variants: once the front of the shell is clear, the
// holder turns half a round so the back can be broken.
class EggFlip {
public:
    static constexpr engine::Vector3 flippedAngle{0, 180, 0};
    static constexpr float flipDuration = 0.3f;

    // Clears `isFirstSide` and says so when the probe has just found the front clear; the
    // variant then turns the holder at once or after a wait of its own.
    static bool ShouldFlip(bool& isFirstSide, const IntersectSphere& probe);
    static void Flip(EggSpot& eggSpot);
};

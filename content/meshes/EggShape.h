#pragma once

#include "engine/math/Vector3.h"

// The chocolate egg's shape, shared by everything fitted to it (the shell's tiles, the foil
// wrapped round it): a unit sphere stretched to the egg's height and narrowed toward the top,
// the centre at the origin.
class EggShape {
public:
    static constexpr float kWidth = 0.95f;
    static constexpr float kHeight = 1.25f;

    // The point of the egg in the direction of `unit` (a point of the unit sphere).
    static engine::Vector3 OnEgg(engine::Vector3 unit, float width = kWidth, float height = kHeight);
    // The unit sphere's point at `latitude` (+90 the top) and `longitude` (0 along +Z, 90 along
    // +X), in degrees.
    static engine::Vector3 Direction(float latitude, float longitude);
};

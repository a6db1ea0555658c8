#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

// The standard crash variant as the level plays it: the chocolate egg in its cup on the floor,
// framed in portrait from the reference view "PhaseView", the capsule inside, the toy mallet
// in its container (entering from the hide point off screen to the right), the hit, aim and
// confetti effects, and a shell row for Monsters and for every set type of the model-set data.
class StandartCrashPhaseTemplate {
public:
    // Where the egg's centre stands, in the variant's space: the cup's foot on the floor.
    static constexpr engine::Vector3 kEggCentre{0, 0.86f, 0};
    // The hammer's reach about its show point, level with the egg's centre: the whole egg, the
    // part down in the cup too (the ray passes the cup, which has no collider).
    static constexpr float kXBorder = 0.42f;
    static constexpr float kYBorder = 0.6f;

    static engine::GameObject& Build();
};

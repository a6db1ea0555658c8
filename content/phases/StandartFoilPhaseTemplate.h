#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

// The standard foil variant as the level plays it: the chocolate egg in its cup over the room's
// round rug (the table the peeled foil falls on), wrapped in a front and a back pack of foil
// wrappers that the cup turns round, framed from the reference view "PhaseView" that the crash
// step shares; a chocolate egg row for Monsters and every set type of the model-set data;
// confetti and a sparkle ring at the end.
class StandartFoilPhaseTemplate {
public:
    // Where the egg's centre stands, in the variant's space: as in the crash step.
    static constexpr engine::Vector3 kEggCentre{0, 0.86f, 0};

    static engine::GameObject& Build();
};

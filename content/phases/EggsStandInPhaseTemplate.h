#pragma once

#include "engine/core/GameObject.h"

// The stand-in phase as its template holds it: the phase at the origin and, on a child, the
// disabled camera whose view it frames its eggs from.
class EggsStandInPhaseTemplate {
public:
    static engine::GameObject& Build();
};

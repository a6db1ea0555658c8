#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

// The foil step's completion effects, children of `parent`, none playing on its own.
class FoilEffects {
public:
    // Confetti thrown up from below the egg, and a ring of sparkles spreading out round it in the
    // plane facing `toViewer`; `eggCentre` in the parent's space.
    static std::vector<engine::ParticleSystem*> CompleteFxes(engine::GameObject& parent, engine::Vector3 eggCentre,
                                                             engine::Vector3 toViewer);
    static engine::ParticleSystem& SparkleRing(engine::GameObject& parent, engine::Vector3 eggCentre, engine::Vector3 toViewer);
};

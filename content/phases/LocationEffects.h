#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

// The room step's particle effects, each a new child of `parent` at `position` in its space.
// None plays on its own: the phase plays and stops them where they are due.
class LocationEffects {
public:
    // Draws the effects' sprites, for a thread beside the frames.
    static void PrepareSprites();
    // Over the place the held toy hovers: a soft glowing halo with sparkles rising round it,
    // looping until stopped. Set upright by the phase, so the sparkles ride a child turned up.
    static engine::ParticleSystem& SelectZone(engine::GameObject& parent, engine::Vector3 position);
    // The toy's landing: a ring of soft white puffs thrown out low, with a few stars.
    static engine::ParticleSystem& Poof(engine::GameObject& parent, engine::Vector3 position);
    // A shower of golden and pink stars blown up from `position`.
    static engine::ParticleSystem& Stars(engine::GameObject& parent, engine::Vector3 position);
};

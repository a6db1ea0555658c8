#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

// The particle effects of the crash step, each a child of `parent`. None plays on its own:
// the hammer and the variant play them where and when they are due.
class CrashEffects {
public:
    // The blow: chocolate crumbs and cream flakes thrown off the shell under gravity, with a
    // few stars popping out of the spot. Plays its two children with it; burst along +Z.
    static engine::ParticleSystem& HitFx(engine::GameObject& parent);
    // The aim marker on the shell under the hammer: a soft ring of sparkles, looping while its
    // object is active.
    static engine::ParticleSystem& AimFx(engine::GameObject& parent);
    // Confetti and streamers of every pastel, blown up and out from `position` (in the
    // parent's space) when the egg is broken.
    static engine::ParticleSystem& Confetti(engine::GameObject& parent, engine::Vector3 position, float spread);
};

#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

// The particle effects of the capsule props, each a new child of `parent` at `position` in its
// space. Only the voxel sparkles play by themselves (on activation); the others wait for the
// phase or the wick.
class CapsuleEffects {
public:
    // The wick's sparks: a looping spray of hot specks thrown up along +Z.
    static engine::ParticleSystem& WickSparks(engine::GameObject& parent, engine::Vector3 position);
    // The rocket's exhaust: looping flame puffs blown along +Z, left behind in the world.
    static engine::ParticleSystem& RocketFire(engine::GameObject& parent, engine::Vector3 position);
    // The launch: a ring of soft smoke puffs on the ground with confetti shot up through it.
    static engine::ParticleSystem& LaunchBurst(engine::GameObject& parent, engine::Vector3 position);
    // A burst of stars that plays whenever its object is activated.
    static engine::ParticleSystem& Sparkles(engine::GameObject& parent, engine::Vector3 position);
};

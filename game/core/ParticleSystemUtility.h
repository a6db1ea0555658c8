#pragma once

namespace engine {
class ParticleSystem;
}

class ParticleSystemUtility {
public:
    // Switches emission only: particles already out live on. With `includeChild`, also every
    // system on the object and its active descendants.
    static void SetEmission(engine::ParticleSystem& particleSystem, bool enabled, bool includeChild);
};

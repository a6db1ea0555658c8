/*
 * Switches emission for one particle system or for its object's whole branch.
 */
#include "game/core/ParticleSystemUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void ParticleSystemUtility::SetEmission(engine::ParticleSystem& particleSystem, bool enabled, bool includeChild) {
    if (!includeChild) {
        particleSystem.emission().enabled = enabled;
        return;
    }
    engine::GameObject& object = particleSystem.gameObject();
    // The object's own systems are taken here, and the search below starts from its children, so
    // the object itself is not searched twice.
    for (engine::ParticleSystem* system : object.GetComponents<engine::ParticleSystem>()) system->emission().enabled = enabled;
    for (engine::Transform* child : object.transform().children())
        for (engine::ParticleSystem* system : child->gameObject().GetComponentsInChildren<engine::ParticleSystem>())
            system->emission().enabled = enabled;
}

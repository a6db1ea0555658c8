/*
 * Adds the listener to its scene's AudioSystem while enabled; removal tolerates a scene that has
 * no such system.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioListener::OnEnable() { gameObject().scene().System<AudioSystem>().AddListener(*this); }

void AudioListener::OnDisable() {
    if (auto* system = gameObject().scene().FindSystem<AudioSystem>()) system->RemoveListener(*this);
}

} // namespace engine

/*
 * Ties sequences to the behaviour that starts them, leaving the running of them to the scene's
 * scheduler.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/sequence/SequenceScheduler.h"

namespace engine {

Behaviour::~Behaviour() {
    // The scheduler is reached through the current scene, and only if there is one, since a
    // behaviour may be destroyed when none is left.
    if (!sequences_.empty() && Scene::HasCurrent()) Scene::Current().sequences().StopAll(*this);
}

SequenceHandle Behaviour::StartSequence(Sequence sequence) {
    if (!gameObject().activeInHierarchy() || IsDestroying()) {
        Log::Warning("Sequence couldn't be started because the game object '" + name() + "' is inactive!");
        // The caller gets a default handle and the sequence is never passed to the scheduler.
        return {};
    }
    return gameObject().scene().sequences().Start(*this, std::move(sequence));
}

void Behaviour::StopAllSequences() { gameObject().scene().sequences().StopAll(*this); }

} // namespace engine

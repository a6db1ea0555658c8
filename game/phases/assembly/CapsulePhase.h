#pragma once

#include "engine/event/Event.h"

// The capsule step's dispatcher. Only its static refusal event exists so far; the dispatcher
// itself comes with the capsule phase.
class CapsulePhase {
public:
    // Raised when the player turns down the epic toy.
    static inline engine::Event<> OnEpicDiscard;
};

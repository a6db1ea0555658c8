#pragma once

#include "engine/math/Vector2.h"
#include "game/interface/TutorialOverlay.h"

// The overlay of the room step, whose hand the step places over the spot the toy goes to.
class LocationTutorialScreen : public TutorialOverlay {
public:
    // `screenPosition` becomes the hand's anchored position.
    void InitializeHandPosition(engine::Vector2 screenPosition);
};

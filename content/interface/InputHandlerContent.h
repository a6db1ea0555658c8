#pragma once

#include "engine/core/Transform.h"
#include "game/interface/InputHandler.h"

// The touch hub as the main canvas holds it.
class InputHandlerContent {
public:
    // A transparent element over the whole canvas, as its first child so that every other
    // element lies above it and it gets only what they do not take.
    static InputHandler& Build(engine::Transform& canvas);
};

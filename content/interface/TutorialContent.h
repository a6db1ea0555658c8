#pragma once

#include "engine/core/Transform.h"
#include "game/interface/TutorialsScreen.h"

// The tutorial host and its eight overlays, each a hint panel and a hand looping its gesture.
// None of their pictures takes a touch, so the gestures they show reach the touch hub.
class TutorialContent {
public:
    // Builds them as the last child of `canvas`, inside the scene's construction scope.
    static UI::TutorialsScreen& Build(engine::Transform& canvas);
};

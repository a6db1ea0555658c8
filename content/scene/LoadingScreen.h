#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

// What shows while the game starts: a full-screen panel with the title, a rocking egg and a
// rounded loading bar. The start-up loader drives the bar's fill and removes the panel.
class LoadingScreen {
public:
    // The reference canvas is 1080 by 1920.
    static constexpr float kBarWidth = 720, kBarHeight = 84;

    struct Parts {
        engine::GameObject& screen;
        // The object "LoadingBar": a horizontal fill from the left, empty at first.
        engine::Image& bar;
    };

    // Builds it as the last child of `canvas`, above everything else.
    static Parts Build(engine::Transform& canvas);
};

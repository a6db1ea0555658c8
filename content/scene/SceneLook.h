#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

class CustomDepthRenderFeature;

// What every view of the game is seen through and lit by: the main camera before a pastel
// sky, the toon light, and the portrait canvas over them.
class SceneLook {
public:
    static constexpr engine::Color kSkyTop{0.99f, 0.84f, 0.91f, 1};
    static constexpr engine::Color kSkyBottom{1.0f, 0.95f, 0.84f, 1};

    // Tagged "MainCamera", looking at `target` from `position`, with the sky as its child.
    static engine::Camera& AddMainCamera(engine::Vector3 position, engine::Vector3 target, float fieldOfView);
    static engine::Light& AddToonLight();
    // The render pipeline's features: the depth pre-pass of the "Default" layer, set up but
    // switched off (no shader of the game reads its texture).
    static CustomDepthRenderFeature& AddRenderFeatures();
    // A canvas scaled from a 1080 by 1920 portrait screen, taking pointer events.
    static engine::GameObject& AddCanvas();
    // Puts `canvas` in `main`'s turn and gives it a "UI Camera" child that draws only
    // "topLayer", after the canvas: what the finish lifts over its screen. The main camera stops
    // drawing that layer.
    static engine::Camera& AddUiCamera(engine::GameObject& canvas, engine::Camera& main);
};

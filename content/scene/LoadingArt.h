#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

// The loading screen's pictures, drawn when the scene is built: it shows before any asset has
// loaded, so it cannot wait for files.
class LoadingArt {
public:
    // A soft vertical gradient from `bottom` to `top`.
    static std::shared_ptr<engine::Sprite> Gradient(engine::Color bottom, engine::Color top);
    // A pill `width` by `height` pixels, shaded from `bottom` to `top`, with a glossy streak when
    // `gloss` and an `outline` of that many pixels.
    static std::shared_ptr<engine::Sprite> Pill(int width, int height, engine::Color bottom, engine::Color top, bool gloss,
                                                float outline);
    // A toon egg in two colours with a foil band, a highlight and an ink outline, over a soft
    // shadow on the ground.
    static std::shared_ptr<engine::Sprite> Egg(engine::Color shell, engine::Color cap, engine::Color foil);
};

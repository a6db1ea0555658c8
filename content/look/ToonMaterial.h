#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

// The game's toon materials: bright base colours under lavender shadows, a soft ink outline.
class ToonMaterial {
public:
    // The outline of everything, a soft plum rather than black.
    static constexpr engine::Color kInk{0.33f, 0.26f, 0.44f, 1};

    // A plastic toy surface; `gloss` 0 is matte, 1 a tight shine.
    static std::shared_ptr<engine::Material> Plastic(std::string name, engine::Color base, float gloss = 0.35f);
    // Foil: a strong highlight and a bright rim, as wrapping catches the light.
    static std::shared_ptr<engine::Material> Foil(std::string name, engine::Color base);
    // Lit from within (an orb, a star): keeps its colour in shadow, no outline.
    static std::shared_ptr<engine::Material> Glow(std::string name, engine::Color base);
    // Eyes and other small dark details: glossy, no outline (it would swallow them).
    static std::shared_ptr<engine::Material> Detail(std::string name, engine::Color base);
};

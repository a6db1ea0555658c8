#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

// A room surface in the toon look, drawn on one side of a vertical edge through "_ClipPosition"
// (world space): left of it while "_InverseClip" is +1, right of it while it is -1. Two rooms
// with opposite signs and one edge fill the screen between them, so a moving edge wipes from one
// room to the other.
class ClipMaterial {
public:
    static constexpr const char* kShaderName = "Toon/Clip";

    static std::shared_ptr<engine::Material> Create(std::string name, engine::Color base);
};

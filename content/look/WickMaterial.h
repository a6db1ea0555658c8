#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

// A fuse cord drawn only up to its float "_UVFillAmount" along UV0.x, with a glowing ember
// where it is cut, so a wick burns down by one value. The cord's mesh lies on its centre line
// (see WickMesh); the shader pushes each vertex out along its normal to the cord's radius.
class WickMaterial {
public:
    static constexpr const char* kShaderName = "Toon/Wick";
    static constexpr const char* kFillProperty = "_UVFillAmount";

    static std::shared_ptr<engine::Material> Create(std::string name, engine::Color cord, engine::Color ember, float radius);
};

#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

// Small steps every content builder takes.
class SceneObjects {
public:
    // A new empty object under `parent`, at `localPosition` in its space.
    static engine::GameObject& Child(engine::Transform& parent, std::string name,
                                     engine::Vector3 localPosition = engine::Vector3::zero());
};

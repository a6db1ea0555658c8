#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "game/core/ModelSetType.h"

namespace engine {
struct ObjectTemplate;
}

// One row of a table from set type to shell template, with the scale and Euler angles (degrees)
// that the using phase gives the shell.
struct ChocolateEggSet {
    ModelSetType setType = ModelSetType::Monsters;
    std::shared_ptr<engine::ObjectTemplate> chocolateEggPrefab;
    float chocolateEndScale = 1;
    engine::Vector3 chocolateEndRotation;
};

#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

namespace engine::testing {

// A surface of revolution about +Y from a profile of (radius, height) points listed bottom to
// top, with normals taken from the profile's slope so that curved parts shade smoothly.
class LatheMesh {
public:
    static std::shared_ptr<Mesh> Build(const std::vector<Vector2>& profile, int segments, std::string name);
    // An egg `height` tall and `width` across, blunter at the bottom, resting on y = 0.
    static std::vector<Vector2> EggProfile(float width, float height, int rings);
    // A cylinder with rounded rims, its base at y = 0.
    static std::vector<Vector2> RoundedCylinderProfile(float radius, float height, float bevel, int bevelSteps);
};

} // namespace engine::testing

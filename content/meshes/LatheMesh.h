#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

// A surface of revolution about +Y from a profile of (radius, height) points listed bottom to
// top, with normals taken from the profile's slope so that curved parts shade smoothly.
class LatheMesh {
public:
    static std::shared_ptr<engine::Mesh> Build(const std::vector<engine::Vector2>& profile, int segments, std::string name);
    // An egg `height` tall and `width` across, blunter at the bottom, resting on y = 0.
    static std::vector<engine::Vector2> EggProfile(float width, float height, int rings);
    // A cylinder with rounded rims, its base at y = 0.
    static std::vector<engine::Vector2> RoundedCylinderProfile(float radius, float height, float bevel, int bevelSteps);
    // A sphere about the origin.
    static std::vector<engine::Vector2> SphereProfile(float radius, int rings);
    // A capsule `height` tall in all, about the origin.
    static std::vector<engine::Vector2> CapsuleProfile(float radius, float height, int capRings);
    // A cone about the origin, its base at -height / 2 with a rounded rim.
    static std::vector<engine::Vector2> ConeProfile(float radius, float height, float bevel, int bevelSteps);
};

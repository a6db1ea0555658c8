#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Material;
class MeshFilter;
class ParticleSystem;
} // namespace engine
class RocketWickController;

// A wick prop with sparks (and a child spark system) that do not play on their own, so what
// plays them is the wick. The sparks are a root object: their local turn is their world turn.
struct RocketWickFixture {
    // From the burnt end to the full end: along +X for 1, then up +Y for 1, with vertices on
    // straight runs that the path drops.
    static std::vector<engine::Vector3> BentWick();

    void Build(std::vector<engine::Vector3> vertices = BentWick(), engine::Vector3 wickPosition = {2, 0, 0},
               engine::Vector3 meshOffset = {0, 0, 0}, bool withSparks = true);
    void Destroy();

    engine::GameObject* wickObject = nullptr;
    engine::GameObject* sparksObject = nullptr;
    RocketWickController* wick = nullptr;
    engine::MeshFilter* filter = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    engine::ParticleSystem* childSparks = nullptr;
    std::shared_ptr<engine::Material> material;
};

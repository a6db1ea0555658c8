#pragma once

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
} // namespace engine

// What the game's particle effects are made of: white sprites drawn in code, and systems that
// wait to be played.
class ParticleLook {
public:
    // A white sprite whose opacity is `alpha` over -1..1.
    static std::shared_ptr<engine::Material> Sprite(const char* name, const char* shader,
                                                    const std::function<float(engine::Vector2)>& alpha);
    // A white sprite of the shape `distance` draws on -1..1, its edge softened over `soft`.
    static std::shared_ptr<engine::Material> Shape(const char* name, const std::function<float(engine::Vector2)>& distance,
                                                   float soft);
    // A child of `parent` at `position`, in world space, emitting nothing until set up and played.
    static engine::ParticleSystem& AddSystem(engine::GameObject& parent, const char* name, engine::Vector3 position,
                                             const std::shared_ptr<engine::Material>& material);
    // A one-shot burst of `count` at time 0 over `duration`.
    static void Burst(engine::ParticleSystem& system, int count, float duration);
    // Each particle goes from white to `end` and from its size to `endSize` times it.
    static void Fade(engine::ParticleSystem& system, engine::Color end, float endSize);
};

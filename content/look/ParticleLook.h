#pragma once

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class GameObject;
class Material;
class Texture2D;
} // namespace engine

// What the game's particle effects are made of: white sprites drawn in code, and systems that
// wait to be played.
class ParticleLook {
public:
    // Particles thrown out of a cone, each going from white to `fadeTo` as it sizes to `endSize`
    // times its start.
    struct ConeLook {
        engine::ParticleRange lifetime = 1;
        engine::ParticleRange speed = 1;
        engine::ParticleRange size = 1;
        engine::ParticleRange rotation = 0;
        engine::ParticleColorRange color;
        float gravity = 0;
        float coneAngle = 25;
        float coneRadius = 0;
        engine::Color fadeTo = engine::Color(1, 1, 1, 0);
        float endSize = 1;
    };

    // A white sprite whose opacity is `alpha` over -1..1.
    static std::shared_ptr<engine::Material> Sprite(const char* name, const char* shader,
                                                    const std::function<float(engine::Vector2)>& alpha);
    // A white sprite of the shape `distance` draws on -1..1, its edge softened over `soft`.
    static std::shared_ptr<engine::Material> Shape(const char* name, const std::function<float(engine::Vector2)>& distance,
                                                   float soft);
    // Shape in two steps: the texture, which may be drawn beside the frames, then its sprite.
    static std::shared_ptr<engine::Texture2D> ShapeTexture(const char* name,
                                                           const std::function<float(engine::Vector2)>& distance, float soft);
    static std::shared_ptr<engine::Material> ShapeSprite(const char* name, std::shared_ptr<engine::Texture2D> texture);
    // A child of `parent` at `position`, in world space, emitting nothing until set up and played.
    static engine::ParticleSystem& AddSystem(engine::GameObject& parent, const char* name, engine::Vector3 position,
                                             const std::shared_ptr<engine::Material>& material);
    // A one-shot burst of `count` at time 0 over `duration`.
    static void Burst(engine::ParticleSystem& system, int count, float duration);
    // Each particle goes from white to `end` and from its size to `endSize` times it.
    static void Fade(engine::ParticleSystem& system, engine::Color end, float endSize);
    // The same, its size going from `startSize` to `endSize` times it.
    static void Fade(engine::ParticleSystem& system, engine::Color end, float startSize, float endSize);
    // A loop of `rate` still particles a second, each living `lifetime`, that stay where the
    // system is as it moves (local space).
    static void Pulse(engine::ParticleSystem& system, float rate, int maxParticles, float lifetime);
    // Emitting from a cone opened `angle` degrees on a base of `radius`.
    static void Cone(engine::ParticleSystem& system, float angle, float radius);
    // A system made by AddSystem: a one-shot burst of `count` over `duration`, looking as `look`.
    static engine::ParticleSystem& AddConeBurst(engine::GameObject& parent, const char* name, engine::Vector3 position,
                                                const std::shared_ptr<engine::Material>& material, int count, float duration,
                                                const ConeLook& look);
    // A system made by AddSystem: a loop of `rate` particles a second, looking as `look`.
    static engine::ParticleSystem& AddConeStream(engine::GameObject& parent, const char* name, engine::Vector3 position,
                                                 const std::shared_ptr<engine::Material>& material, float rate, int maxParticles,
                                                 const ConeLook& look);

private:
    static std::shared_ptr<engine::Texture2D> Draw(const char* name, const std::function<float(engine::Vector2)>& alpha);
    static std::shared_ptr<engine::Material> Wrap(const char* name, const char* shader,
                                                  std::shared_ptr<engine::Texture2D> texture);
    static void SetLook(engine::ParticleSystem& system, const ConeLook& look);
};

/*
 * Draws white sprites pixel by pixel, wraps them in materials and sets up the systems that emit
 * them. A shape's signed distance is first turned into opacity, then drawn like any other sprite.
 * Systems start in AddSystem with no emission; a burst, stream or pulse then fills that in, and
 * SetLook adds the cone, start ranges and fade. The helpers write straight into the system's
 * settings, so where two of them set the same value the later call wins.
 */
#include "content/look/ParticleLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

using engine::Color;
using engine::Vector2;

namespace {
constexpr int kTextureSize = 64;
}

std::shared_ptr<engine::Material> ParticleLook::Sprite(const char* name, const char* shader,
                                                       const std::function<float(Vector2)>& alpha) {
    return Wrap(name, shader, Draw(name, alpha));
}

std::shared_ptr<engine::Material> ParticleLook::Shape(const char* name, const std::function<float(Vector2)>& distance,
                                                      float soft) {
    return ShapeSprite(name, ShapeTexture(name, distance, soft));
}

std::shared_ptr<engine::Texture2D> ParticleLook::ShapeTexture(const char* name, const std::function<float(Vector2)>& distance,
                                                              float soft) {
    // The edge runs from -soft to +soft around the outline: with soft 0.1, a distance of -0.1 is
    // opaque, 0 is half clear and 0.1 is clear. `soft` is a divisor, so it must be above zero.
    // Capturing by reference works because Draw has finished with the function when it returns.
    return Draw(name, [&](Vector2 p) { return 1 - engine::Mathf::SmoothStep(0, 1, (distance(p) + soft) / (2 * soft)); });
}

std::shared_ptr<engine::Material> ParticleLook::ShapeSprite(const char* name, std::shared_ptr<engine::Texture2D> texture) {
    return Wrap(name, "Unlit/Transparent", std::move(texture));
}

// Calls `alpha` once for each of the 64 by 64 pixels and clamps the result, so the function may
// overshoot 0..1.
std::shared_ptr<engine::Texture2D> ParticleLook::Draw(const char* name, const std::function<float(Vector2)>& alpha) {
    auto texture = std::make_shared<engine::Texture2D>(kTextureSize, kTextureSize, name);
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x) {
            // Samples pixel centres: column 0 gives about -0.984 and column 63 about 0.984, so a
            // shape centred on 0 comes out symmetrical.
            Vector2 p((x + 0.5f) / kTextureSize * 2 - 1, (y + 0.5f) / kTextureSize * 2 - 1);
            texture->SetPixel(x, y, Color(1, 1, 1, std::clamp(alpha(p), 0.0f, 1.0f)));
        }
    return texture;
}

std::shared_ptr<engine::Material> ParticleLook::Wrap(const char* name, const char* shader,
                                                     std::shared_ptr<engine::Texture2D> texture) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find(shader), name);
    material->SetTexture("_MainTex", std::move(texture));
    return material;
}

engine::ParticleSystem& ParticleLook::AddSystem(engine::GameObject& parent, const char* name, engine::Vector3 position,
                                                const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& object = engine::GameObject::Create(name);
    // Passing false keeps the child's local values rather than its world pose.
    object.transform().SetParent(&parent.transform(), false);
    object.transform().SetLocalPosition(position);
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.SetSharedMaterial(material);
    system.main().playOnAwake = false;
    system.main().loop = false;
    // Particles already in the air stay where they are when the parent moves on. Pulse switches
    // this to local.
    system.main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system.emission().rateOverTime = 0;
    return system;
}

void ParticleLook::Burst(engine::ParticleSystem& system, int count, float duration) {
    system.main().loop = false;
    system.main().duration = duration;
    // Room for repeated plays: a count of 20 allows 80 live particles, so about four overlapping
    // bursts fit before the cap holds any back.
    system.main().maxParticles = count * 4;
    // Clears any steady rate set earlier, so the burst is the only emission.
    system.emission().rateOverTime = 0;
    system.emission().bursts = {engine::ParticleBurst{0, count, 1, 0.01f}};
}

void ParticleLook::Fade(engine::ParticleSystem& system, Color end, float endSize) { Fade(system, end, 1, endSize); }

void ParticleLook::Fade(engine::ParticleSystem& system, Color end, float startSize, float endSize) {
    system.colorOverLifetime().enabled = true;
    system.colorOverLifetime().start = Color::white();
    system.colorOverLifetime().end = end;
    system.sizeOverLifetime().enabled = true;
    // The curve runs over each particle's life: a particle of size 3 with factors 0.5 and 2 grows
    // from 1.5 to 6.
    system.sizeOverLifetime().size = engine::AnimationCurve::Linear(0, startSize, 1, endSize);
}

// About `rate` times `lifetime` particles live at once: 2 a second for 1.5 seconds makes 3, and
// `maxParticles` must be at least that or emission stalls. Size and colour are left for the caller
// to set.
void ParticleLook::Pulse(engine::ParticleSystem& system, float rate, int maxParticles, float lifetime) {
    auto& main = system.main();
    main.loop = true;
    main.duration = 1;
    main.startLifetime = lifetime;
    main.startSpeed = 0;
    main.maxParticles = maxParticles;
    main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    system.emission().rateOverTime = rate;
    // With no shape and no speed, particles appear at the system's own position and stay there.
    system.shape().enabled = false;
}

// Leaves the shape's enabled flag as it is, so a system already set up by Pulse still emits
// without the cone.
void ParticleLook::Cone(engine::ParticleSystem& system, float angle, float radius) {
    system.shape().shapeType = engine::ParticleSystemShapeType::Cone;
    system.shape().angle = angle;
    system.shape().radius = radius;
}

engine::ParticleSystem& ParticleLook::AddConeBurst(engine::GameObject& parent, const char* name, engine::Vector3 position,
                                                   const std::shared_ptr<engine::Material>& material, int count, float duration,
                                                   const ConeLook& look) {
    engine::ParticleSystem& system = AddSystem(parent, name, position, material);
    // Burst and SetLook write different settings, so either could go first.
    Burst(system, count, duration);
    SetLook(system, look);
    return system;
}

engine::ParticleSystem& ParticleLook::AddConeStream(engine::GameObject& parent, const char* name, engine::Vector3 position,
                                                    const std::shared_ptr<engine::Material>& material, float rate,
                                                    int maxParticles, const ConeLook& look) {
    engine::ParticleSystem& system = AddSystem(parent, name, position, material);
    // Reverses the one-shot setting from AddSystem; the stream still has to be played.
    system.main().loop = true;
    system.main().duration = 1;
    system.main().maxParticles = maxParticles;
    system.emission().rateOverTime = rate;
    SetLook(system, look);
    return system;
}

void ParticleLook::SetLook(engine::ParticleSystem& system, const ConeLook& look) {
    auto& main = system.main();
    main.startLifetime = look.lifetime;
    main.startSpeed = look.speed;
    main.startSize = look.size;
    main.startRotation = look.rotation;
    main.startColor = look.color;
    main.gravityModifier = look.gravity;
    Cone(system, look.coneAngle, look.coneRadius);
    // The size starts at factor 1: a start size of 0.5 with an `endSize` of 2 ends at 1.
    Fade(system, look.fadeTo, look.endSize);
}

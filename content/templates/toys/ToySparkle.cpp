/*
 * Describes a short one-shot particle burst and wraps it in a template that is built once and
 * shared by the loose parts of the toys.
 */
#include "content/templates/toys/ToySparkle.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

using engine::Color;

namespace {

engine::GameObject& Build() {
    engine::GameObject& object = engine::GameObject::Create("ToySparkle");
    auto& sparkle = object.AddComponent<engine::ParticleSystem>();
    auto& main = sparkle.main();
    main.duration = 0.5f;
    // The stop action below needs an end to react to; a looping system would never reach it.
    main.loop = false;
    main.startLifetime = {0.3f, 0.55f};
    main.startSpeed = {0.8f, 1.8f};
    main.startSize = {0.04f, 0.09f};
    main.startColor = {Color::white(), Color(1.0f, 0.88f, 0.45f, 1)};
    main.maxParticles = 40;
    // Sparks already in flight stay on their own course if the emitter moves.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.stopAction = engine::ParticleSystemStopAction::Destroy;
    // No steady stream: the particles come from the burst alone.
    sparkle.emission().rateOverTime = 0;
    sparkle.emission().bursts = {engine::ParticleBurst{0, 18, 1, 0.01f}};
    sparkle.shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    sparkle.shape().radius = 0.08f;
    sparkle.colorOverLifetime().enabled = true;
    // Fades to zero alpha, so sparks do not vanish abruptly.
    sparkle.colorOverLifetime().end = Color(1, 1, 1, 0);
    sparkle.sizeOverLifetime().enabled = true;
    return object;
}

} // namespace

const std::shared_ptr<engine::ObjectTemplate>& ToySparkle::Template() {
    static const auto sparkle = std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"ToySparkle", Build});
    return sparkle;
}

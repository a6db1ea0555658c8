#include "content/phases/LocationEffects.h"

#include <cmath>
#include <memory>

#include "content/look/ParticleLook.h"
#include "content/look/Sdf.h"

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Color kGold{1.0f, 0.90f, 0.42f, 1};
constexpr Color kPink{1.0f, 0.66f, 0.82f, 1};

const std::shared_ptr<engine::Material>& Twinkle() {
    // Four thin points: a star that reads as a glint.
    static const auto material = ParticleLook::Shape(
        "Room twinkle",
        [](Vector2 p) {
            return sdf::Union(sdf::Capsule(p, {-0.9f, 0}, {0.9f, 0}, 0.09f), sdf::Capsule(p, {0, -0.9f}, {0, 0.9f}, 0.09f)) -
                   0.08f * (1 - std::fmin(1.0f, p.magnitude() * 3));
        },
        0.08f);
    return material;
}

const std::shared_ptr<engine::Material>& Halo() {
    static const auto material = ParticleLook::Shape(
        "Room halo",
        [](Vector2 p) {
            return std::fabs(sdf::Circle(p, {0, 0}, 0.7f)) - 0.12f;
        },
        0.18f);
    return material;
}

const std::shared_ptr<engine::Material>& Puff() {
    static const auto material = ParticleLook::Shape(
        "Room puff",
        [](Vector2 p) {
            return sdf::Circle(p, {0, 0}, 0.8f);
        },
        0.1f);
    return material;
}

const std::shared_ptr<engine::Material>& Star() {
    static const auto material = ParticleLook::Shape(
        "Room star",
        [](Vector2 p) {
            return sdf::Star(p, {0, -0.05f}, 0.9f, 0.45f);
        },
        0.06f);
    return material;
}

// Emitting up: the cone's +Z turned to the parent's up.
void PointUp(ParticleSystem& system) { system.transform().SetLocalEulerAngles({-90, 0, 0}); }

} // namespace

ParticleSystem& LocationEffects::SelectZone(GameObject& parent, Vector3 position) {
    ParticleSystem& halo = ParticleLook::AddSystem(parent, "SelectZoneFx", position, Halo());
    auto& main = halo.main();
    main.loop = true;
    main.duration = 1;
    main.startLifetime = 0.7f;
    main.startSpeed = 0;
    main.startSize = 0.7f;
    main.startColor = Color(1.0f, 0.84f, 0.36f, 1);
    main.maxParticles = 8;
    main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    halo.emission().rateOverTime = 4;
    halo.shape().enabled = false;
    halo.colorOverLifetime().enabled = true;
    halo.colorOverLifetime().start = Color::white();
    halo.colorOverLifetime().end = Color(1, 1, 1, 0);
    halo.sizeOverLifetime().enabled = true;
    halo.sizeOverLifetime().size = engine::AnimationCurve::Linear(0, 0.75f, 1, 1.2f);

    ParticleSystem& sparkles = ParticleLook::AddSystem(halo.gameObject(), "Sparkles", Vector3::zero(), Twinkle());
    PointUp(sparkles);
    auto& rising = sparkles.main();
    rising.loop = true;
    rising.duration = 1;
    rising.startLifetime = {0.5f, 0.9f};
    rising.startSpeed = {0.2f, 0.45f};
    rising.startSize = {0.08f, 0.14f};
    rising.startColor = {kGold, kPink};
    rising.maxParticles = 40;
    rising.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    sparkles.emission().rateOverTime = 30;
    sparkles.shape().shapeType = engine::ParticleSystemShapeType::Cone;
    sparkles.shape().angle = 8;
    sparkles.shape().radius = 0.28f;
    ParticleLook::Fade(sparkles, Color(1, 1, 1, 0), 0.4f);
    return halo;
}

ParticleSystem& LocationEffects::Poof(GameObject& parent, Vector3 position) {
    ParticleSystem& poof = ParticleLook::AddSystem(parent, "PlacePoofFx", position, Puff());
    PointUp(poof);
    ParticleLook::Burst(poof, 16, 0.8f);
    auto& main = poof.main();
    main.startLifetime = {0.45f, 0.75f};
    main.startSpeed = {0.3f, 0.7f};
    main.startSize = {0.12f, 0.2f};
    main.startColor = {Color(0.96f, 0.92f, 1.0f, 1), Color(1.0f, 0.84f, 0.92f, 1)};
    main.gravityModifier = -0.1f;
    // A wide base leaning far out at its rim: the puffs start round the toy's feet and roll away.
    poof.shape().shapeType = engine::ParticleSystemShapeType::Cone;
    poof.shape().angle = 70;
    poof.shape().radius = 0.22f;
    ParticleLook::Fade(poof, Color(1, 1, 1, 0), 1.5f);

    ParticleSystem& stars = ParticleLook::AddSystem(poof.gameObject(), "Stars", Vector3::zero(), Star());
    ParticleLook::Burst(stars, 6, 0.7f);
    auto& starMain = stars.main();
    starMain.startLifetime = {0.4f, 0.6f};
    starMain.startSpeed = {0.6f, 1.0f};
    starMain.startSize = {0.05f, 0.09f};
    starMain.startRotation = {-25, 25};
    starMain.startColor = {kGold, kPink};
    stars.shape().shapeType = engine::ParticleSystemShapeType::Cone;
    stars.shape().angle = 45;
    stars.shape().radius = 0.05f;
    ParticleLook::Fade(stars, Color(1, 1, 1, 0), 0.3f);
    return poof;
}

ParticleSystem& LocationEffects::Stars(GameObject& parent, Vector3 position) {
    ParticleSystem& stars = ParticleLook::AddSystem(parent, "CompleteStars", position, Star());
    PointUp(stars);
    ParticleLook::Burst(stars, 30, 1.8f);
    auto& main = stars.main();
    main.startLifetime = {1.0f, 1.6f};
    main.startSpeed = {2.0f, 3.6f};
    main.startSize = {0.08f, 0.15f};
    main.startRotation = {0, 360};
    main.startColor = {kGold, kPink};
    main.gravityModifier = 0.35f;
    stars.shape().shapeType = engine::ParticleSystemShapeType::Cone;
    stars.shape().angle = 35;
    stars.shape().radius = 0.3f;
    ParticleLook::Fade(stars, Color(1, 1, 1, 0), 0.5f);
    return stars;
}

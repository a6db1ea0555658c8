/*
 * Assembles the completion burst from two effects that CrashEffects supplies. CompleteFxes takes
 * the confetti as it comes and adds SparkleRing, which takes the aim effect and overwrites its
 * timing, colours, emission and shape. The caller gets plain pointers and starts the systems
 * itself.
 */
#include "content/phases/FoilEffects.h"

#include "content/phases/CrashEffects.h"
#include "engine/math/Quaternion.h"

using engine::Color;
using engine::ParticleSystem;
using engine::Vector3;

namespace {

constexpr float kRingRadius = 0.62f;
constexpr int kRingSparkles = 22;

} // namespace

// The crash step's aim sparkle, made a one-shot burst flung out flat from a circle round the egg.
ParticleSystem& FoilEffects::SparkleRing(engine::GameObject& parent, Vector3 eggCentre, Vector3 toViewer) {
    ParticleSystem& ring = CrashEffects::AimFx(parent);
    ring.gameObject().SetName("SparkleRing");
    ring.transform().SetLocalPosition(eggCentre);
    // Points the ring's local Z at the viewer. The cone below opens along that axis, so the
    // sparkles spread across the view.
    ring.transform().SetLocalRotation(engine::Quaternion::LookRotation(toViewer.normalized()));
    auto& main = ring.main();
    main.loop = false;
    main.playOnAwake = false;
    main.duration = 1.2f;
    main.startLifetime = {0.6f, 0.9f};
    main.startSpeed = {1.4f, 2.0f};
    main.startSize = {0.12f, 0.22f};
    main.startColor = {Color(1.0f, 0.95f, 0.6f, 1), Color(1.0f, 0.72f, 0.9f, 1)};
    // Twice the burst size, 44, so a second burst while the first still lives is not cut short.
    main.maxParticles = kRingSparkles * 2;
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // With no steady rate, the sparkles come from the single burst at time 0.
    ring.emission().rateOverTime = 0;
    ring.emission().bursts = {engine::ParticleBurst{0, kRingSparkles, 1, 0.01f}};
    // A cone opened almost flat: out along the plane, barely toward the viewer.
    ring.shape().enabled = true;
    ring.shape().shapeType = engine::ParticleSystemShapeType::Cone;
    ring.shape().angle = 86;
    ring.shape().radius = kRingRadius;
    // Each sparkle grows from half its start size to 1.4 times it over its life.
    ring.sizeOverLifetime().size = engine::AnimationCurve::Linear(0, 0.5f, 1, 1.4f);
    ring.gameObject().SetActive(true);
    return ring;
}

std::vector<ParticleSystem*> FoilEffects::CompleteFxes(engine::GameObject& parent, Vector3 eggCentre, Vector3 toViewer) {
    ParticleSystem& confetti = CrashEffects::Confetti(parent, eggCentre + Vector3(0, -0.5f, 0), 0.35f);
    return {&confetti, &SparkleRing(parent, eggCentre, toViewer)};
}

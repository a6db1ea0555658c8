/*
 * Sets up the particle systems for a capsule's fuse, rocket flame, launch and sparkles, each
 * attached through ParticleLook and returned by reference for the caller to control. The fuse,
 * flame and launch smoke fill in one settings list for a cone emitter, while Sparkles sets its
 * system's modules directly. The sprite materials are made once, on first use, and shared by every
 * later effect.
 */
#include "content/phases/CapsuleEffects.h"

#include <memory>

#include "content/look/ParticleLook.h"
#include "content/look/Sdf.h"
#include "content/phases/CrashEffects.h"
#include "engine/math/Mathf.h"

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector2;
using engine::Vector3;

namespace {

// 0 below `from`, 1 above `to`, smooth between.
float Edge(float from, float to, float x) { return engine::Mathf::SmoothStep(0, 1, engine::Mathf::InverseLerp(from, to, x)); }

// A hot speck: a bright core in a soft halo, added onto what lies behind.
const std::shared_ptr<engine::Material>& Glint() {
    // A static local, so the sprite is drawn on the first call and later calls return the same
    // material.
    static const auto material = ParticleLook::Sprite("Capsule glint", "Particles/Additive", [](Vector2 p) {
        float d = p.magnitude();
        // The core fades out between 0.15 and 0.35 from the centre, the halo between 0.3 and 1.
        // The ranges overlap so no dark ring shows between them; at the centre they add up to 1 +
        // 0.45 = 1.45.
        return (1 - Edge(0.15f, 0.35f, d)) + 0.45f * (1 - Edge(0.3f, 1.0f, d));
    });
    return material;
}

// A round puff with a soft edge: flame and smoke.
const std::shared_ptr<engine::Material>& Puff() {
    static const auto material = ParticleLook::Sprite("Capsule puff", "Unlit/Transparent",
                                        [](Vector2 p) { return 1 - Edge(0.55f, 0.95f, p.magnitude()); });
    return material;
}

const std::shared_ptr<engine::Material>& Star() {
    static const auto material = ParticleLook::Sprite("Capsule star", "Unlit/Transparent", [](Vector2 p) {
        // Works on a signed distance, negative inside the star: full at 0.06 inside the outline,
        // half on it and gone 0.06 outside, which softens the edge.
        return 1 - Edge(-0.06f, 0.06f, sdf::Star(p, {0, -0.05f}, 0.9f, 0.45f));
    });
    return material;
}

} // namespace

// The fade colour has zero alpha but stays orange, so the sparks redden as they vanish.
ParticleSystem& CapsuleEffects::WickSparks(GameObject& parent, Vector3 position) {
    return ParticleLook::AddConeStream(parent, "WickSparks", position, Glint(), 70, 80,
                                       {.lifetime = {0.18f, 0.4f}, .speed = {0.5f, 1.3f}, .size = {0.03f, 0.07f},
                                        .color = {Color(1.0f, 0.95f, 0.55f, 1), Color(1.0f, 0.6f, 0.25f, 1)},
                                        .gravity = 0.35f, .coneAngle = 40, .coneRadius = 0.01f,
                                        .fadeTo = Color(1, 0.4f, 0.2f, 0), .endSize = 0.2f});
}

// No gravity is given, so that setting keeps its default, as do others left out of these lists.
// The flame shares the Puff sprite with the launch smoke and differs by colour and motion.
ParticleSystem& CapsuleEffects::RocketFire(GameObject& parent, Vector3 position) {
    return ParticleLook::AddConeStream(parent, "RocketFire", position, Puff(), 90, 120,
                                       {.lifetime = {0.3f, 0.5f}, .speed = {0.6f, 1.2f}, .size = {0.12f, 0.22f},
                                        .color = {Color(1.0f, 0.85f, 0.3f, 1), Color(1.0f, 0.45f, 0.25f, 1)},
                                        .coneAngle = 22, .coneRadius = 0.03f, .fadeTo = Color(1.0f, 0.75f, 0.85f, 0),
                                        .endSize = 1.8f});
}

ParticleSystem& CapsuleEffects::LaunchBurst(GameObject& parent, Vector3 position) {
    // A flat ring about the pad: a wide cone laid along the ground.
    ParticleSystem& smoke = ParticleLook::AddConeBurst(
        parent, "LaunchBurst", position, Puff(), 18, 1.0f,
        {.lifetime = {0.6f, 1.0f}, .speed = {0.8f, 1.5f}, .size = {0.18f, 0.3f},
         .color = {Color(1, 1, 1, 0.95f), Color(0.92f, 0.88f, 1.0f, 0.95f)}, .gravity = -0.05f, .coneAngle = 85,
         .coneRadius = 0.12f, .endSize = 1.6f});
    // Tips the emitter a quarter turn about X so the cone's axis stands upright and its wide
    // opening spreads the smoke low around the pad.
    smoke.transform().SetLocalEulerAngles({-90, 0, 0});
    // The confetti is attached to the smoke's object, so the caller handles both through the one
    // reference returned.
    ParticleSystem& confetti = CrashEffects::Confetti(smoke.gameObject(), Vector3::zero(), 0.5f);
    // Replaces whatever rotation Confetti left. The smoke's quarter turn already applies to its
    // child, and a second turn here would add to it.
    confetti.transform().SetLocalEulerAngles({0, 0, 0});
    return smoke;
}

ParticleSystem& CapsuleEffects::Sparkles(GameObject& parent, Vector3 position) {
    ParticleSystem& stars = ParticleLook::AddSystem(parent, "Sparkles", position, Star());
    ParticleLook::Burst(stars, 14, 0.9f);
    // Set after Burst, so this value stands whatever Burst chose. It pairs with the
    // SetActive(false) at the end: the system is handed back switched off, and activating its
    // object is what sets the stars off.
    stars.main().playOnAwake = true;
    auto& main = stars.main();
    main.startLifetime = {0.45f, 0.8f};
    main.startSpeed = {1.0f, 2.0f};
    main.startSize = {0.07f, 0.14f};
    main.startRotation = {-30, 30};
    main.startColor = {Color(1.0f, 0.9f, 0.4f, 1), Color(0.8f, 0.7f, 1.0f, 1)};
    main.gravityModifier = 0.15f;
    // A small sphere rather than a cone, so the stars fly out in all directions from around the
    // position.
    stars.shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    stars.shape().radius = 0.15f;
    ParticleLook::Fade(stars, Color(1, 1, 1, 0), 0.3f);
    stars.gameObject().SetActive(false);
    return stars;
}

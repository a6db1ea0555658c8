/*
 * Assembles the crash step's particle systems out of ParticleLook's building blocks and four
 * sprite materials. Each sprite is described by a signed distance function, negative inside the
 * shape, and is made on first use, then shared by all later effects. Where an effect has several
 * layers, the first is the root and the rest are its children, so the caller places and keeps one
 * reference for the whole group.
 */
#include "content/phases/CrashEffects.h"

#include <memory>
#include <string>

#include "content/look/ParticleLook.h"
#include "content/look/Sdf.h"
#include "content/templates/ChocolateShellTemplate.h"
#include "engine/math/Mathf.h"

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector2;
using engine::Vector3;

namespace {

const std::shared_ptr<engine::Material>& StarSprite() {
    static const auto material =
        ParticleLook::Shape("Crash star", [](Vector2 p) { return sdf::Star(p, {0, -0.05f}, 0.9f, 0.45f); }, 0.06f);
    return material;
}

const std::shared_ptr<engine::Material>& CrumbSprite() {
    static const auto material =
        ParticleLook::Shape("Crash crumb", [](Vector2 p) { return sdf::RoundedBox(p, {0, 0}, {0.7f, 0.55f}, 0.3f); }, 0.08f);
    return material;
}

const std::shared_ptr<engine::Material>& RingSprite() {
    // Taking the absolute distance to a circle of radius 0.72 and subtracting 0.14 leaves a band
    // from 0.58 to 0.86: radius 0.72 gives -0.14, inside, while the centre gives 0.58, outside.
    static const auto material =
        ParticleLook::Shape("Crash aim ring", [](Vector2 p) { return std::fabs(sdf::Circle(p, {0, 0}, 0.72f)) - 0.14f; },
                            0.06f);
    return material;
}

const std::shared_ptr<engine::Material>& ConfettiSprite() {
    static const auto material =
        ParticleLook::Shape("Confetti", [](Vector2 p) { return sdf::RoundedBox(p, {0, 0}, {0.85f, 0.45f}, 0.15f); }, 0.05f);
    return material;
}

} // namespace

ParticleSystem& CrashEffects::HitFx(GameObject& parent) {
    // The root carries the crumbs itself; the stars ride along as its child.
    ParticleSystem& hit = ParticleLook::AddConeBurst(
        parent, "HitFx", Vector3::zero(), CrumbSprite(), 16, 0.6f,
        {.lifetime = {0.35f, 0.6f}, .speed = {1.2f, 2.6f}, .size = {0.035f, 0.07f},
         .rotation = {0, 360}, .color = {ChocolateShellTemplate::kMilkChocolate, ChocolateShellTemplate::kCream},
         .gravity = 0.6f, .coneAngle = 55, .coneRadius = 0.05f, .endSize = 0.3f});
    // Much lighter gravity than the crumbs' (0.1 against 0.6) lets the stars hang in the air while
    // the crumbs drop.
    ParticleLook::AddConeBurst(hit.gameObject(), "Stars", Vector3::zero(), StarSprite(), 6, 0.7f,
                               {.lifetime = {0.4f, 0.65f}, .speed = {0.6f, 1.3f},
                                .size = {0.09f, 0.16f}, .rotation = {-25, 25},
                                .color = {Color(1.0f, 0.90f, 0.35f, 1), Color(1.0f, 0.62f, 0.80f, 1)},
                                .gravity = 0.1f, .coneAngle = 70, .coneRadius = 0.04f, .endSize = 0.3f});
    return hit;
}

ParticleSystem& CrashEffects::AimFx(GameObject& parent) {
    ParticleSystem& aim = ParticleLook::AddSystem(parent, "AimFx", Vector3::zero(), RingSprite());
    // Local: the ring stays on the spot the hammer aims at as it moves.
    ParticleLook::Pulse(aim, 6, 12, 0.5f);
    aim.main().playOnAwake = true;
    aim.main().startSize = 0.16f;
    aim.main().startColor = Color(1, 1, 1, 0.85f);
    ParticleLook::Fade(aim, Color(1, 1, 1, 0), 0.6f, 1.3f);
    // Left inactive, so `playOnAwake` has nothing to start yet: activating the object is what sets
    // the ring going.
    aim.gameObject().SetActive(false);
    return aim;
}

ParticleSystem& CrashEffects::Confetti(GameObject& parent, Vector3 position, float spread) {
    static const std::pair<Color, Color> kColours[] = {
        {Color(1.0f, 0.55f, 0.72f, 1), Color(0.78f, 0.62f, 1.0f, 1)},
        {Color(0.50f, 0.90f, 0.78f, 1), Color(0.52f, 0.78f, 1.0f, 1)},
        {Color(1.0f, 0.88f, 0.40f, 1), Color(1.0f, 0.68f, 0.50f, 1)},
    };
    ParticleSystem* root = nullptr;
    // `startColor` holds one pair of colours, so each pair needs a system of its own; all other
    // settings are the same.
    for (const auto& [a, b] : kColours) {
        ParticleSystem& confetti =
            ParticleLook::AddSystem(root ? root->gameObject() : parent, root ? "Confetti colour" : "Confetti",
                                    Vector3::zero(), ConfettiSprite());
        // Only the root takes the position and, below, the tilt, as its children inherit both.
        // Tilting a child as well would add up to -180 degrees and point its cone along the
        // parent's -Z instead of up.
        if (!root) confetti.transform().SetLocalPosition(position);
        ParticleLook::Burst(confetti, 28, 2.0f);
        auto& main = confetti.main();
        main.startLifetime = {1.2f, 1.9f};
        main.startSpeed = {2.2f, 4.2f};
        main.startSize = {0.07f, 0.12f};
        main.startRotation = {0, 360};
        main.startColor = {a, b};
        main.gravityModifier = 0.45f;
        ParticleLook::Cone(confetti, 40, spread);
        // Blown upward: the cone's +Z turned to world up.
        if (!root) confetti.transform().SetLocalEulerAngles({-90, 0, 0});
        confetti.colorOverLifetime().enabled = true;
        // Both ends are white, so only the alpha changes over a piece's life, from 1 to 0.
        confetti.colorOverLifetime().start = Color::white();
        confetti.colorOverLifetime().end = Color(1, 1, 1, 0);
        // Set at the end of the pass, because the tests above must still see null for the whole of
        // the first one.
        if (!root) root = &confetti;
    }
    return *root;
}

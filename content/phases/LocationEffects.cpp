/*
 * Builds the room step's three particle effects in code, from four small sprites drawn out of
 * distance shapes. Each sprite is wrapped once in a material of its own, and the effect builders
 * hand those materials to ParticleLook's helpers. Every builder returns its outermost system, with
 * any second system parented beneath it, so one reference leads to the whole effect. The textures
 * can be drawn early on another thread; the materials wait until an effect first asks for them.
 */
#include "content/phases/LocationEffects.h"

#include <cmath>
#include <memory>

#include "content/look/ParticleLook.h"
#include "content/look/Sdf.h"
#include "engine/render/Texture2D.h"

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector2;
using engine::Vector3;

namespace {

// Both colours go as a pair to the select zone's sparkles and to the two star bursts, so a change
// here recolours all three.
constexpr Color kGold{1.0f, 0.90f, 0.42f, 1};
constexpr Color kPink{1.0f, 0.66f, 0.82f, 1};

// The effects' sprite textures, drawn once, ahead when prepared. Never destroyed: the drawing
// may still be under way beside the frames as the process ends.
struct Sprites {
    // SpriteTextures fills these by position, and all four share a type: reordering them without
    // reordering the initialiser would still compile and swap the sprites.
    std::shared_ptr<engine::Texture2D> twinkle, halo, puff, star;
};

// The first caller draws all four sprites inside the static's initialisation; a second thread
// arriving meanwhile waits for it, then gets the same set.
const Sprites& SpriteTextures() {
    static const auto* sprites = new Sprites{
        // Four thin points: a star that reads as a glint.
        ParticleLook::ShapeTexture(
            "Room twinkle",
            [](Vector2 p) {
                // The subtracted term fattens the crossing. At the centre the distance drops from
                // -0.09 to -0.17, and the bulge is gone a third of a unit out, where magnitude
                // times 3 reaches 1, leaving the points thin.
                return sdf::Union(sdf::Capsule(p, {-0.9f, 0}, {0.9f, 0}, 0.09f), sdf::Capsule(p, {0, -0.9f}, {0, 0.9f}, 0.09f)) -
                       0.08f * (1 - std::fmin(1.0f, p.magnitude() * 3));
            },
            0.08f),
        ParticleLook::ShapeTexture(
            "Room halo", [](Vector2 p) { return std::fabs(sdf::Circle(p, {0, 0}, 0.7f)) - 0.12f; }, 0.18f),
        ParticleLook::ShapeTexture(
            "Room puff", [](Vector2 p) { return sdf::Circle(p, {0, 0}, 0.8f); }, 0.1f),
        ParticleLook::ShapeTexture(
            "Room star", [](Vector2 p) { return sdf::Star(p, {0, -0.05f}, 0.9f, 0.45f); }, 0.06f),
    };
    return *sprites;
}

const std::shared_ptr<engine::Material>& Twinkle() {
    static const auto material = ParticleLook::ShapeSprite("Room twinkle", SpriteTextures().twinkle);
    return material;
}

const std::shared_ptr<engine::Material>& Halo() {
    static const auto material = ParticleLook::ShapeSprite("Room halo", SpriteTextures().halo);
    return material;
}

const std::shared_ptr<engine::Material>& Puff() {
    static const auto material = ParticleLook::ShapeSprite("Room puff", SpriteTextures().puff);
    return material;
}

const std::shared_ptr<engine::Material>& Star() {
    static const auto material = ParticleLook::ShapeSprite("Room star", SpriteTextures().star);
    return material;
}

// Emitting up: the cone's +Z turned to the parent's up.
void PointUp(ParticleSystem& system) { system.transform().SetLocalEulerAngles({-90, 0, 0}); }

} // namespace

// Called only to fill the static. Without it the sprites are drawn when the first effect is built,
// within that frame.
void LocationEffects::PrepareSprites() { SpriteTextures(); }

ParticleSystem& LocationEffects::SelectZone(GameObject& parent, Vector3 position) {
    ParticleSystem& halo = ParticleLook::AddSystem(parent, "SelectZoneFx", position, Halo());
    ParticleLook::Pulse(halo, 4, 8, 0.7f);
    halo.main().startSize = 0.7f;
    halo.main().startColor = Color(1.0f, 0.84f, 0.36f, 1);
    ParticleLook::Fade(halo, Color(1, 1, 1, 0), 0.75f, 1.2f);

    ParticleSystem& sparkles = ParticleLook::AddConeStream(
        halo.gameObject(), "Sparkles", Vector3::zero(), Twinkle(), 30, 40,
        {.lifetime = {0.5f, 0.9f}, .speed = {0.2f, 0.45f}, .size = {0.08f, 0.14f}, .color = {kGold, kPink}, .coneAngle = 8,
         .coneRadius = 0.28f, .endSize = 0.4f});
    // Local space carries the sparkles already in flight along when the halo is moved; in world
    // space they would trail behind.
    sparkles.main().simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    // Only the child is turned, because the phase sets the halo's own rotation.
    PointUp(sparkles);
    return halo;
}

ParticleSystem& LocationEffects::Poof(GameObject& parent, Vector3 position) {
    // A wide base leaning far out at its rim: the puffs start round the toy's feet and roll away.
    ParticleSystem& poof = ParticleLook::AddConeBurst(
        parent, "PlacePoofFx", position, Puff(), 16, 0.8f,
        {.lifetime = {0.45f, 0.75f}, .speed = {0.3f, 0.7f}, .size = {0.12f, 0.2f},
         .color = {Color(0.96f, 0.92f, 1.0f, 1), Color(1.0f, 0.84f, 0.92f, 1)}, .gravity = -0.1f, .coneAngle = 70,
         .coneRadius = 0.22f, .endSize = 1.5f});
    PointUp(poof);
    // As a child of the poof, this burst inherits its upward turn. A PointUp of its own would add
    // another 90 degrees and aim it backward.
    ParticleLook::AddConeBurst(poof.gameObject(), "Stars", Vector3::zero(), Star(), 6, 0.7f,
                               {.lifetime = {0.4f, 0.6f}, .speed = {0.6f, 1.0f},
                                .size = {0.05f, 0.09f}, .rotation = {-25, 25}, .color = {kGold, kPink}, .coneAngle = 45,
                                .coneRadius = 0.05f, .endSize = 0.3f});
    return poof;
}

ParticleSystem& LocationEffects::Stars(GameObject& parent, Vector3 position) {
    // Unlike the poof's puffs, which have a slightly negative gravity and drift up, these stars
    // have a positive one, so they shoot up and then arc down.
    ParticleSystem& stars = ParticleLook::AddConeBurst(
        parent, "CompleteStars", position, Star(), 30, 1.8f,
        {.lifetime = {1.0f, 1.6f}, .speed = {2.0f, 3.6f}, .size = {0.08f, 0.15f},
         .rotation = {0, 360}, .color = {kGold, kPink}, .gravity = 0.35f, .coneAngle = 35, .coneRadius = 0.3f,
         .endSize = 0.5f});
    PointUp(stars);
    return stars;
}

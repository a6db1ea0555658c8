#include "content/phases/CrashEffects.h"

#include <functional>
#include <memory>
#include <string>

#include "content/look/Sdf.h"
#include "content/templates/ChocolateShellTemplate.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kTextureSize = 64;

// A white sprite of the shape `distance` draws on -1..1, its edge softened over `soft`.
std::shared_ptr<engine::Material> Sprite(const char* name, const std::function<float(Vector2)>& distance, float soft) {
    auto texture = std::make_shared<engine::Texture2D>(kTextureSize, kTextureSize, name);
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x) {
            Vector2 p((x + 0.5f) / kTextureSize * 2 - 1, (y + 0.5f) / kTextureSize * 2 - 1);
            float alpha = 1 - engine::Mathf::SmoothStep(0, 1, (distance(p) + soft) / (2 * soft));
            texture->SetPixel(x, y, Color(1, 1, 1, alpha));
        }
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Transparent"), name);
    material->SetTexture("_MainTex", texture);
    return material;
}

const std::shared_ptr<engine::Material>& StarSprite() {
    static const auto material = Sprite("Crash star", [](Vector2 p) { return sdf::Star(p, {0, -0.05f}, 0.9f, 0.45f); }, 0.06f);
    return material;
}

const std::shared_ptr<engine::Material>& CrumbSprite() {
    static const auto material =
        Sprite("Crash crumb", [](Vector2 p) { return sdf::RoundedBox(p, {0, 0}, {0.7f, 0.55f}, 0.3f); }, 0.08f);
    return material;
}

const std::shared_ptr<engine::Material>& RingSprite() {
    static const auto material =
        Sprite("Crash aim ring", [](Vector2 p) { return std::fabs(sdf::Circle(p, {0, 0}, 0.72f)) - 0.14f; }, 0.06f);
    return material;
}

const std::shared_ptr<engine::Material>& ConfettiSprite() {
    static const auto material =
        Sprite("Confetti", [](Vector2 p) { return sdf::RoundedBox(p, {0, 0}, {0.85f, 0.45f}, 0.15f); }, 0.05f);
    return material;
}

ParticleSystem& AddSystem(GameObject& parent, const char* name, const std::shared_ptr<engine::Material>& material) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& system = object.AddComponent<ParticleSystem>();
    system.SetSharedMaterial(material);
    system.main().playOnAwake = false;
    system.main().loop = false;
    system.main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system.emission().rateOverTime = 0;
    return system;
}

// A one-shot burst of `count` at time 0 over `duration`.
void Burst(ParticleSystem& system, int count, float duration) {
    system.main().duration = duration;
    system.main().maxParticles = count * 4;
    system.emission().bursts = {engine::ParticleBurst{0, count, 1, 0.01f}};
}

void FadeAndShrink(ParticleSystem& system) {
    system.colorOverLifetime().enabled = true;
    system.colorOverLifetime().start = Color::white();
    system.colorOverLifetime().end = Color(1, 1, 1, 0);
    system.sizeOverLifetime().enabled = true;
    system.sizeOverLifetime().size = engine::AnimationCurve::Linear(0, 1, 1, 0.3f);
}

} // namespace

ParticleSystem& CrashEffects::HitFx(GameObject& parent) {
    ParticleSystem& hit = AddSystem(parent, "HitFx", CrumbSprite());
    // The root carries the crumbs itself; the stars ride along as its child.
    Burst(hit, 16, 0.6f);
    auto& main = hit.main();
    main.startLifetime = {0.35f, 0.6f};
    main.startSpeed = {1.2f, 2.6f};
    main.startSize = {0.035f, 0.07f};
    main.startRotation = {0, 360};
    main.startColor = {ChocolateShellTemplate::kMilkChocolate, ChocolateShellTemplate::kCream};
    main.gravityModifier = 0.6f;
    hit.shape().shapeType = engine::ParticleSystemShapeType::Cone;
    hit.shape().angle = 55;
    hit.shape().radius = 0.05f;
    FadeAndShrink(hit);

    ParticleSystem& stars = AddSystem(hit.gameObject(), "Stars", StarSprite());
    Burst(stars, 6, 0.7f);
    auto& starMain = stars.main();
    starMain.startLifetime = {0.4f, 0.65f};
    starMain.startSpeed = {0.6f, 1.3f};
    starMain.startSize = {0.09f, 0.16f};
    starMain.startRotation = {-25, 25};
    starMain.startColor = {Color(1.0f, 0.90f, 0.35f, 1), Color(1.0f, 0.62f, 0.80f, 1)};
    starMain.gravityModifier = 0.1f;
    stars.shape().shapeType = engine::ParticleSystemShapeType::Cone;
    stars.shape().angle = 70;
    stars.shape().radius = 0.04f;
    FadeAndShrink(stars);
    return hit;
}

ParticleSystem& CrashEffects::AimFx(GameObject& parent) {
    ParticleSystem& aim = AddSystem(parent, "AimFx", RingSprite());
    auto& main = aim.main();
    main.loop = true;
    main.playOnAwake = true;
    main.duration = 1;
    main.startLifetime = 0.5f;
    main.startSpeed = 0;
    main.startSize = 0.16f;
    main.startColor = Color(1, 1, 1, 0.85f);
    main.maxParticles = 12;
    // Local: the ring stays on the spot the hammer aims at as it moves.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    aim.emission().rateOverTime = 6;
    aim.shape().enabled = false;
    aim.colorOverLifetime().enabled = true;
    aim.colorOverLifetime().start = Color::white();
    aim.colorOverLifetime().end = Color(1, 1, 1, 0);
    aim.sizeOverLifetime().enabled = true;
    aim.sizeOverLifetime().size = engine::AnimationCurve::Linear(0, 0.6f, 1, 1.3f);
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
    for (const auto& [a, b] : kColours) {
        ParticleSystem& confetti =
            AddSystem(root ? root->gameObject() : parent, root ? "Confetti colour" : "Confetti", ConfettiSprite());
        if (!root) confetti.transform().SetLocalPosition(position);
        Burst(confetti, 28, 2.0f);
        auto& main = confetti.main();
        main.startLifetime = {1.2f, 1.9f};
        main.startSpeed = {2.2f, 4.2f};
        main.startSize = {0.07f, 0.12f};
        main.startRotation = {0, 360};
        main.startColor = {a, b};
        main.gravityModifier = 0.45f;
        confetti.shape().shapeType = engine::ParticleSystemShapeType::Cone;
        confetti.shape().angle = 40;
        confetti.shape().radius = spread;
        // Blown upward: the cone's +Z turned to world up.
        if (!root) confetti.transform().SetLocalEulerAngles({-90, 0, 0});
        confetti.colorOverLifetime().enabled = true;
        confetti.colorOverLifetime().start = Color::white();
        confetti.colorOverLifetime().end = Color(1, 1, 1, 0);
        if (!root) root = &confetti;
    }
    return *root;
}

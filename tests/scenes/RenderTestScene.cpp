/*
 * Assembles a fixed scene from code alone: camera, light, gradient backdrop, pedestal with egg,
 * confetti and an orbiting sparkle. Build calls one helper for each part, and the helpers share
 * Toon for materials and MeshObject for anything with a mesh. The pedestal and egg heights are
 * shared constants from which the egg, the confetti and the sparkle's orbit are placed, so
 * changing one moves them together.
 */
#include "tests/scenes/RenderTestScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "content/meshes/LatheMesh.h"
#include "tests/scenes/Orbit.h"

namespace engine::testing {
namespace {

constexpr float kPedestalHeight = 0.35f;
constexpr float kEggHeight = 1.6f;

// Each call makes a new material, so a caller can override a value, as the sparkle does with its
// outline width, without changing the other objects.
std::shared_ptr<Material> Toon(const char* name, Color base) {
    auto material = std::make_shared<Material>(Shader::Find("Toon"), name);
    material->SetColor("_BaseColor", base);
    material->SetColor("_ShadowColor", Color(0.70f, 0.68f, 0.88f, 1));
    material->SetColor("_RimColor", Color(1, 1, 1, 0.35f));
    material->SetColor("_OutlineColor", Color(0.30f, 0.25f, 0.42f, 1));
    material->SetFloat("_OutlineWidth", 2.5f);
    return material;
}

// Materials are matched to sub-meshes by index, so their order must follow the mesh's sub-mesh
// order.
GameObject& MeshObject(const char* name, std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials) {
    GameObject& object = GameObject::Create(name);
    object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    object.AddComponent<MeshRenderer>().SetSharedMaterials(std::move(materials));
    return object;
}

void AddCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0, 1.5f, -4.7f});
    object.transform().LookAt({0, 1.0f, 0});
    Camera& camera = object.AddComponent<Camera>();
    camera.SetFieldOfView(38);
    // Clearing to the gradient's top colour lets the background carry on in the same pink above
    // the backdrop.
    camera.SetBackgroundColor(RenderTestScene::kBackdropTop);
}

void AddLight() {
    GameObject& object = GameObject::Create("Sun");
    object.transform().SetEulerAngles({45, 30, 0});
    Light& light = object.AddComponent<Light>();
    light.SetColor(Color(1, 0.98f, 0.95f, 1));
    light.SetIntensity(0.85f);
    light.SetShadows(LightShadows::Soft);
    light.SetShadowStrength(0.8f);
    RenderSettings::SetAmbientLight(Color(0.15f, 0.15f, 0.17f, 1));
}

// A vertical gradient behind everything.
void AddBackdrop() {
    auto mesh = std::make_shared<Mesh>("Backdrop");
    // Corners run bottom left, top left, top right, bottom right. The colours below follow the
    // same order, and the two triangles share the diagonal from corner 0 to corner 2.
    mesh->SetVertices({{-7, -5, 0}, {-7, 7, 0}, {7, 7, 0}, {7, -5, 0}});
    Color top = RenderTestScene::kBackdropTop, bottom = RenderTestScene::kBackdropBottom;
    mesh->SetColors({bottom, top, top, bottom});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    auto material = std::make_shared<Material>(Shader::Find("Unlit/VertexColor"), "Backdrop");
    GameObject& backdrop = MeshObject("Backdrop", mesh, {material});
    backdrop.transform().SetPosition({0, 0, 6});
    auto& renderer = *backdrop.GetComponent<MeshRenderer>();
    // With shadows off both ways, the backdrop shows its plain gradient and the sun's shadows stay
    // on the pedestal and egg.
    renderer.SetShadowCastingMode(ShadowCastingMode::Off);
    renderer.SetReceiveShadows(false);
}

void AddPedestalAndEgg() {
    auto pedestal = LatheMesh::Build(LatheMesh::RoundedCylinderProfile(0.95f, kPedestalHeight, 0.1f, 6), 64, "Pedestal");
    auto stone = Toon("Pedestal", Color(0.74f, 0.64f, 0.96f, 1));
    stone->SetColor("_SpecularColor", Color(1, 1, 1, 0.2f));
    stone->SetFloat("_Gloss", 0.3f);
    MeshObject("Pedestal", pedestal, {stone});

    // Two sub-meshes: the shell, and a band around its upper part.
    auto egg = LatheMesh::Build(LatheMesh::EggProfile(1.15f, kEggHeight, 48), 64, "Egg");
    std::vector<int> shell, band;
    // This refers to the mesh's own index list, so the sorting into two new vectors has to finish
    // before SetTriangles replaces that list.
    const std::vector<int>& all = egg->triangles(0);
    for (size_t i = 0; i < all.size(); i += 3) {
        // A triangle is sorted by the height of its first vertex alone, so the band's edges follow
        // the mesh's rings. A vertex at 1.04 gives 1.04 / 1.6 = 0.65 and goes to the band; one at
        // 0.8 gives 0.5 and goes to the shell.
        float y = egg->vertices()[all[i]].y / kEggHeight;
        std::vector<int>& part = y > 0.62f && y < 0.72f ? band : shell;
        part.insert(part.end(), {all[i], all[i + 1], all[i + 2]});
    }
    egg->SetTriangles(shell, 0);
    egg->SetTriangles(band, 1);
    auto shellMaterial = Toon("Egg", RenderTestScene::kEggColor);
    shellMaterial->SetFloat("_Gloss", 0.55f);
    // The shell's material comes first for sub-mesh 0, the band's second for sub-mesh 1.
    GameObject& eggObject = MeshObject("Egg", egg, {shellMaterial, Toon("Egg band", Color(1, 0.86f, 0.36f, 1))});
    // The egg's profile rests on y = 0, so raising it by the pedestal's height stands it on the
    // top, with its tip at 0.35 + 1.6 = 1.95.
    eggObject.transform().SetPosition({0, kPedestalHeight, 0});
}

// The emission rate is zero and looping is off, so the particles come from the one burst entry and
// are not replaced. Each shrinks to nothing over its life: one that starts at 0.2 is 0.1 across
// half way through.
ParticleSystem& Confetti(GameObject& object, Color a, Color b, uint32_t seed) {
    ParticleSystem& confetti = object.AddComponent<ParticleSystem>();
    auto& main = confetti.main();
    main.loop = false;
    main.duration = 2;
    main.startLifetime = {1.3f, 1.8f};
    main.startSpeed = {2.0f, 3.2f};
    main.startSize = {0.14f, 0.24f};
    main.startColor = {a, b};
    main.gravityModifier = 0.45f;
    main.simulationSpace = ParticleSystemSimulationSpace::World;
    confetti.emission().rateOverTime = 0;
    confetti.emission().bursts = {{0, 45, 1, 0.01f}};
    confetti.shape().shapeType = ParticleSystemShapeType::Sphere;
    confetti.shape().radius = 0.15f;
    confetti.sizeOverLifetime().enabled = true;
    confetti.sizeOverLifetime().size = AnimationCurve::Linear(0, 1, 1, 0);
    confetti.SetRandomSeed(seed);
    return confetti;
}

void AddConfetti() {
    GameObject& burst = GameObject::Create("Confetti");
    // This is 0.35 + 1.6 + 0.1 = 2.05, just above the egg's tip.
    burst.transform().SetPosition({0, kPedestalHeight + kEggHeight + 0.1f, 0});
    Confetti(burst, Color(1, 0.55f, 0.75f, 1), Color(1, 0.88f, 0.35f, 1), 7);
    GameObject& more = GameObject::Create("Confetti 2");
    // The child has no offset of its own, so both colour pairs burst from the same point; the
    // different seeds keep their particles from flying alike.
    more.transform().SetParent(&burst.transform(), false);
    Confetti(more, Color(0.55f, 0.92f, 0.80f, 1), Color(0.76f, 0.66f, 1, 1), 11);
}

void AddSparkle() {
    auto sphere = LatheMesh::Build(LatheMesh::EggProfile(0.14f, 0.14f, 12), 16, "Sparkle");
    auto material = Toon("Sparkle", Color::white());
    material->SetColor("_Emission", Color(0.35f, 0.3f, 0.3f, 1));
    material->SetFloat("_OutlineWidth", 1.5f);
    GameObject& sparkle = MeshObject("Sparkle", sphere, {material});
    Orbit& orbit = sparkle.AddComponent<Orbit>();
    // The centre is at 0.35 + 0.72 = 1.07. With the orbit's height of 0.15 and its bob of 0.25
    // either way, the sparkle moves between 0.97 and 1.47. The radius of 1.2 clears both the egg
    // (0.575) and the pedestal (0.95).
    orbit.center = {0, kPedestalHeight + kEggHeight * 0.45f, 0};
    orbit.radius = 1.2f;
    orbit.height = 0.15f;
    orbit.speed = 2.6f;
    orbit.phase = 3.4f;
    TrailRenderer& trail = sparkle.AddComponent<TrailRenderer>();
    // At 2.6 radians a second, 0.7 s of trail covers about 1.8 radians, a little over a quarter of
    // the circle.
    trail.SetTime(0.7f);
    trail.SetMinVertexDistance(0.03f);
    trail.SetWidths(0.06f, 0.0f);
    trail.SetColors(Color(1, 1, 1, 0.95f), Color(1, 0.7f, 0.85f, 0));
}

} // namespace

void RenderTestScene::Build() {
    // The scope lives until Build returns, so all the Add calls run inside it.
    ConstructionScope scope;
    AddCamera();
    AddLight();
    AddBackdrop();
    AddPedestalAndEgg();
    AddConfetti();
    AddSparkle();
}

} // namespace engine::testing

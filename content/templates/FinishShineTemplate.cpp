/*
 * Builds a glow, a fan of rays and a sparkle emitter under one root, all facing -Z. Both fans come
 * from the same mesh routine and fade outward through vertex colours alone, with no texture. The
 * root's fade component is handed the sparkles and the two fan materials, so each layer must keep
 * a material of its own. The layer is set last because it has to reach children that are already
 * attached.
 */
#include "content/templates/FinishShineTemplate.h"

#include <cmath>

#include "content/scene/GameLayers.h"
#include "content/templates/ShineFade.h"
#include "content/templates/ShineSpin.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace Mathf = engine::Mathf;

namespace {

constexpr Color kRay{1.0f, 0.96f, 0.78f, 1};
constexpr Color kGlow{1.0f, 0.92f, 0.85f, 1};

// A fan of `count` wedges, opaque `innerAlpha` at the centre fading to nothing at `radius`.
std::shared_ptr<engine::Mesh> Fan(const char* name, int count, float radius, float wedge, Color color, float innerAlpha) {
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;
    Color inner = color, outer = color;
    inner.a = innerAlpha;
    outer.a = 0;
    for (int i = 0; i < count; ++i) {
        // Wedges are centred at equal steps round the circle. With 14 of them, wedge 1 sits at
        // about 0.449 radians, and a width of 0.2 gives it edges at 0.349 and 0.549, leaving a gap
        // before the next.
        float middle = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        // No vertices are shared between wedges: each adds its own three, so wedge 2 starts at
        // index 6 and its triangle is 6, 8, 7.
        int first = static_cast<int>(vertices.size());
        vertices.push_back({0, 0, 0});
        colors.push_back(inner);
        for (float edge : {middle - wedge / 2, middle + wedge / 2}) {
            vertices.push_back({std::cos(edge) * radius, std::sin(edge) * radius, 0});
            colors.push_back(outer);
        }
        // Wound to face -Z.
        triangles.insert(triangles.end(), {first, first + 2, first + 1});
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(vertices);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles, 0);
    return mesh;
}

GameObject& Layer(const char* name, std::shared_ptr<engine::Mesh> mesh, GameObject& parent, float z) {
    GameObject& layer = GameObject::Create(name);
    layer.transform().SetParent(&parent.transform(), false);
    layer.transform().SetLocalPosition({0, 0, z});
    layer.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
    auto& renderer = layer.AddComponent<engine::MeshRenderer>();
    // A new material for each layer, so changing the glow's leaves the rays' alone.
    renderer.SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Transparent"), name));
    renderer.SetShadowCastingMode(engine::ShadowCastingMode::Off);
    renderer.SetReceiveShadows(false);
    return layer;
}

// At 18 a second and at most 2 seconds of life, about 36 sparkles are alive at once, well under
// the cap of 80. Raising the rate or the lifetime past that cap would hold back new ones. Alpha
// runs to 0 over the lifetime, so they fade out instead of popping.
engine::ParticleSystem& AddSparkles(GameObject& parent) {
    GameObject& object = GameObject::Create("Sparkles");
    object.transform().SetParent(&parent.transform(), false);
    auto& sparkles = object.AddComponent<engine::ParticleSystem>();
    auto& main = sparkles.main();
    main.startLifetime = {1.2f, 2.0f};
    main.startSpeed = {0.2f, 0.6f};
    main.startSize = {0.06f, 0.14f};
    main.startColor = {Color(1, 1, 1, 1), Color(1.0f, 0.85f, 0.45f, 1)};
    main.maxParticles = 80;
    sparkles.emission().rateOverTime = 18;
    sparkles.shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    sparkles.shape().radius = 1.1f;
    sparkles.colorOverLifetime().enabled = true;
    sparkles.colorOverLifetime().start = Color::white();
    sparkles.colorOverLifetime().end = Color(1, 1, 1, 0);
    return sparkles;
}

// The layer must already have its MeshRenderer, since the result is used unchecked; Layer adds
// one.
std::shared_ptr<engine::Material> FanMaterial(GameObject& layer) {
    return layer.GetComponent<engine::MeshRenderer>()->sharedMaterial();
}

} // namespace

GameObject& FinishShineTemplate::Build() {
    GameObject& root = GameObject::Create("FinishShine");
    // 48 wedges, each 0.01 radians wider than its step, overlap slightly and close into a full
    // disc with no slits. At z = 0.02 it lies behind the rays, as the viewer is on the -Z side.
    GameObject& glow = Layer("Glow", Fan("Shine glow", 48, 1.4f, 2 * Mathf::PI / 48 + 0.01f, kGlow, 0.85f), root, 0.02f);
    GameObject& rays = Layer("Rays", Fan("Shine rays", 14, 2.6f, 0.2f, kRay, 0.75f), root, 0);
    // The spin goes on the rays' own object, so the glow and the sparkles don't turn with it.
    rays.AddComponent<ShineSpin>();
    auto& fade = root.AddComponent<ShineFade>();
    fade.sparkles = &AddSparkles(root);
    fade.fans = {FanMaterial(glow), FanMaterial(rays)};
    // Drawn by the interface camera, over the finish screen with the toy.
    root.SetLayerRecursively(GameLayers::kTopLayer);
    return root;
}

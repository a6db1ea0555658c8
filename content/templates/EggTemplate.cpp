#include "content/templates/EggTemplate.h"

#include <cmath>

#include "content/look/ToonMaterial.h"
#include "content/meshes/LatheMesh.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/Figure.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"

using engine::Color;
using engine::GameObject;
namespace Mathf = engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kRings = 48;
// Where the cap starts and the band sits, as a fraction of the egg's height.
constexpr float kCapFrom = 0.64f;
constexpr float kBandFrom = 0.6f;
constexpr float kBandTo = 0.68f;

// The egg's profile point at profile angle t (0 at the bottom, pi at the top).
Vector2 EggPoint(float t) {
    float radius = 0.5f * EggTemplate::kWidth * std::sin(t) * (1.0f + 0.12f * std::cos(t));
    return {radius, 0.5f * EggTemplate::kHeight * (1.0f - std::cos(t))};
}

// The profile angle at which the egg reaches `fraction` of its height.
float AngleAtHeight(float fraction) { return std::acos(1.0f - 2.0f * fraction); }

std::shared_ptr<engine::Mesh> ShellMesh() {
    auto mesh = LatheMesh::Build(LatheMesh::EggProfile(EggTemplate::kWidth, EggTemplate::kHeight, kRings), 64, "Egg shell");
    std::vector<int> lower, cap;
    const std::vector<int>& all = mesh->triangles(0);
    for (size_t i = 0; i < all.size(); i += 3) {
        float y = mesh->vertices()[all[i]].y / EggTemplate::kHeight;
        std::vector<int>& part = y >= kCapFrom ? cap : lower;
        part.insert(part.end(), {all[i], all[i + 1], all[i + 2]});
    }
    mesh->SetTriangles(lower, 0);
    mesh->SetTriangles(cap, 1);
    return mesh;
}

// A ring that hugs the egg between two heights, standing a little proud of the shell.
std::shared_ptr<engine::Mesh> BandMesh() {
    constexpr float kThickness = 0.022f;
    constexpr int kSteps = 8;
    float from = AngleAtHeight(kBandFrom), to = AngleAtHeight(kBandTo);
    std::vector<Vector2> profile{EggPoint(from)};
    for (int k = 0; k <= kSteps; ++k) {
        float t = from + (to - from) * static_cast<float>(k) / kSteps;
        profile.push_back(EggPoint(t) + Vector2(kThickness, 0));
    }
    profile.push_back(EggPoint(to));
    return LatheMesh::Build(profile, 64, "Egg band");
}

void AddDots(Figure& figure, GameObject& shell, Color color) {
    auto dot = PrimitiveMesh::Sphere(0.075f);
    auto paint = ToonMaterial::Plastic("Egg dots", color, 0.5f);
    paint->SetFloat("_OutlineWidth", 0);
    // Spread round the lower half, alternating between two heights.
    for (int i = 0; i < 7; ++i) {
        float around = 2 * Mathf::PI * (static_cast<float>(i) + 0.3f) / 7;
        float t = AngleAtHeight(i % 2 == 0 ? 0.32f : 0.47f);
        Vector2 point = EggPoint(t);
        Vector3 normal = Vector3(std::cos(around) * std::sin(t), -std::cos(t) * 0.6f, std::sin(around) * std::sin(t)).normalized();
        Vector3 position(point.x * std::cos(around), point.y, point.x * std::sin(around));
        GameObject& spot = figure.Part("Dot", dot, paint, position - normal * 0.02f, {}, {1, 1, 0.3f}, &shell);
        spot.transform().SetLocalRotation(engine::Quaternion::LookRotation(normal));
    }
}

} // namespace

GameObject& EggTemplate::Build(const SetArt& set) {
    Figure figure("Egg_" + set.setType);
    auto lower = ToonMaterial::Plastic("Egg shell", set.shell, 0.55f);
    auto cap = ToonMaterial::Plastic("Egg cap", set.cap, 0.55f);
    GameObject& shell = figure.Part("Shell", ShellMesh(), lower, {});
    shell.GetComponent<engine::MeshRenderer>()->SetSharedMaterials({lower, cap});
    figure.Part("Foil band", BandMesh(), ToonMaterial::Foil("Egg foil", set.foil), {}, {}, Vector3::one(), &shell);
    AddDots(figure, shell, set.cap);
    return figure.root();
}

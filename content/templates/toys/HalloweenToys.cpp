/*
 * Builds Halloween toys from primitive meshes and one lathed shape. The builders add named parts
 * to a Figure and finish with ToyBuilder::Build, which gets the loose parts by name, index and the
 * entry they wait for. Many parts hang from a body that is itself scaled, so their offsets and
 * sizes are scaled along with it. Ghost() takes its body from GhostSheet(), and Toys() lists the
 * builders without calling them.
 */
#include "content/templates/toys/HalloweenToys.h"

#include <cmath>

#include "content/look/ToonMaterial.h"
#include "content/meshes/LatheMesh.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/toys/ToyBuilder.h"
#include "engine/math/Mathf.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace Mathf = engine::Mathf;

namespace {

constexpr Color kPumpkin{1.0f, 0.62f, 0.28f, 1};
constexpr Color kStem{0.45f, 0.66f, 0.35f, 1};
constexpr Color kCarved{0.42f, 0.22f, 0.22f, 1};
constexpr Color kGhost{0.96f, 0.96f, 1.0f, 1};
constexpr Color kBat{0.55f, 0.42f, 0.75f, 1};
constexpr Color kFang{1, 1, 1, 1};

GameObject& Pumpkin() {
    Figure figure("Halloween_Pumpkin");
    // Squashed to 0.8 in height, the body reaches 0.38 * 0.8 = 0.304 below its centre at y = 0.31,
    // so it rests just above the floor.
    GameObject& body = figure.Part("Body", PrimitiveMesh::RibbedSphere(0.38f, 8, 0.16f),
                                   ToonMaterial::Plastic("Pumpkin", kPumpkin, 0.45f), {0, 0.31f, 0}, {}, {1, 0.8f, 1});
    // The 1.25 in y makes up for the body's 0.8, as 0.8 * 1.25 = 1; without it the stem would come
    // out squat.
    GameObject& stem = figure.Part("Stem", PrimitiveMesh::Cylinder(0.05f, 0.16f, 0.02f), ToonMaterial::Plastic("Stem", kStem),
                                   {0, 0.4f, 0}, {0, 0, 14}, {1, 1.25f, 1}, &body);
    figure.Part("Leaf", PrimitiveMesh::Sphere(0.08f), ToonMaterial::Plastic("Leaf", kStem), {0.08f, 0.0f, 0}, {0, 0, -40},
                {1, 0.35f, 0.6f}, &stem);
    // A carved face: triangle eyes and a wide grin.
    auto carved = ToonMaterial::Detail("Carved", kCarved);
    auto eye = PrimitiveMesh::Cone(0.07f, 0.11f);
    // Seen from the side a cone is a triangle, and the 0.5 in z flattens it against the face.
    for (float side : {-1.0f, 1.0f})
        figure.Part("Eye", eye, carved, {side * 0.13f, 0.09f, -0.355f}, {-20, side * 15.0f, 0}, {1.2f, 1, 0.5f}, &body);
    GameObject& grin = figure.Part("Grin", PrimitiveMesh::Sphere(0.07f), carved, {0, -0.08f, -0.35f}, {-10, 0, 0},
                                   {2.2f, 0.8f, 0.5f}, &body);
    // The inverse scale undoes the grin's stretch, which would otherwise widen the tooth 2.2
    // times. In the pumpkin's own colour, it looks like skin left uncarved.
    figure.Part("Tooth", PrimitiveMesh::RoundedBox({0.04f, 0.05f, 0.04f}, 0.01f), ToonMaterial::Plastic("Tooth", kPumpkin),
                {0.015f, 0.035f, -0.02f}, {}, {1 / 2.2f, 1 / 0.8f, 1 / 0.5f}, &grin);
    return ToyBuilder::Build(figure, {{"Stem"}, {"Leaf", 0, 0}, {"Eye"}, {"Eye", 1}, {"Grin"}});
}

// A dome that flares out into a wavy hem, standing on its rim.
std::shared_ptr<engine::Mesh> GhostSheet() {
    // Points are radius and height, running from the centre of the underside out to the hem, up
    // the side and in to the top.
    std::vector<Vector2> profile{{0, 0.02f}, {0.2f, 0.0f}, {0.3f, 0.03f}, {0.3f, 0.05f}};
    // The radius narrows from 0.3 to 0.25 while the sine adds a slight bulge: halfway up it is 0.3
    // - 0.025 + 0.02 = 0.295.
    for (int i = 0; i <= 10; ++i) {
        float t = static_cast<float>(i) / 10;
        profile.push_back({0.3f - 0.05f * t + 0.02f * std::sin(t * Mathf::PI), 0.05f + 0.45f * t});
    }
    // Starts at 1 because the side already ended at radius 0.25, height 0.5. The last point brings
    // the radius to practically zero at height 0.8 and closes the top.
    for (int i = 1; i <= 10; ++i) {
        float a = Mathf::PI / 2 * static_cast<float>(i) / 10;
        profile.push_back({0.25f * std::cos(a), 0.5f + 0.3f * std::sin(a)});
    }
    return LatheMesh::Build(profile, 32, "Ghost sheet");
}

GameObject& Ghost() {
    Figure figure("Halloween_Ghost");
    auto sheet = ToonMaterial::Plastic("Sheet", kGhost, 0.3f);
    GameObject& body = figure.Part("Sheet", GhostSheet(), sheet, {0, 0.02f, 0});
    auto hem = PrimitiveMesh::Sphere(0.07f);
    // The lathed sheet is round, so these balls make the waves of the hem. The half step puts a
    // gap, not a ball, at the middle of the front.
    for (int i = 0; i < 8; ++i) {
        float radians = 2 * Mathf::PI * (static_cast<float>(i) + 0.5f) / 8;
        figure.Part("Hem", hem, sheet, {std::cos(radians) * 0.27f, 0.04f, std::sin(radians) * 0.27f}, {}, {1, 0.8f, 1}, &body);
    }
    auto arm = PrimitiveMesh::Capsule(0.06f, 0.22f);
    for (float side : {-1.0f, 1.0f})
        figure.Part("Arm", arm, sheet, {side * 0.3f, 0.42f, -0.03f}, {0, 0, side * 60.0f}, Vector3::one(), &body);
    figure.Eyes(body, {0, 0.6f, -0.235f}, 0.16f, 0.055f);
    figure.Cheeks(body, {0, 0.52f, -0.24f}, 0.28f, 0.045f);
    figure.Part("Mouth", PrimitiveMesh::Torus(0.03f, 0.014f), ToonMaterial::Detail("Mouth", Color(0.35f, 0.2f, 0.35f, 1)),
                {0, 0.47f, -0.26f}, {90, 0, 0}, {1, 1, 1.3f}, &body);
    // The eyes are loose too, under the names that Figure::Eyes gives them.
    return ToyBuilder::Build(figure, {{"Arm"}, {"Arm", 1}, {"Eye L"}, {"Eye R"}});
}

GameObject& Bat() {
    Figure figure("Halloween_Bat");
    auto fur = ToonMaterial::Plastic("Fur", kBat, 0.35f);
    GameObject& body = figure.Part("Body", PrimitiveMesh::Sphere(0.27f), fur, {0, 0.31f, 0}, {}, {1, 0.95f, 0.9f});
    figure.Part("Belly", PrimitiveMesh::Sphere(0.16f), ToonMaterial::Plastic("Belly", Color(0.82f, 0.72f, 0.95f, 1), 0.3f),
                {0, -0.1f, -0.16f}, {}, {1, 0.9f, 0.5f}, &body);
    for (float side : {-1.0f, 1.0f}) {
        figure.Part("Ear", PrimitiveMesh::RoundedCone(0.08f, 0.2f, 0.022f), fur, {side * 0.15f, 0.27f, 0}, {0, 0, side * -18.0f},
                    {1, 1, 0.6f}, &body);
        // Flattened to 0.12 in depth. The tip is its child and inherits this scale, so a plain
        // ball becomes a thin lobe there.
        GameObject& wing = figure.Part("Wing", PrimitiveMesh::Sphere(0.19f), fur, {side * 0.28f, 0.08f, 0.04f},
                                       {0, side * 20.0f, side * -25.0f}, {1, 0.55f, 0.12f}, &body);
        figure.Part("Wing tip", PrimitiveMesh::Sphere(0.12f), fur, {side * 0.14f, -0.1f, 0}, {}, {1, 1, 1}, &wing);
        figure.Part("Foot", PrimitiveMesh::Sphere(0.06f), fur, {side * 0.1f, -0.27f, -0.04f}, {}, {1, 0.6f, 1.3f}, &body);
    }
    figure.Eyes(body, {0, 0.07f, -0.23f}, 0.17f, 0.06f);
    figure.Cheeks(body, {0, -0.02f, -0.235f}, 0.3f, 0.045f);
    auto fang = PrimitiveMesh::RoundedCone(0.022f, 0.06f, 0.008f);
    // A half turn about x points the fangs down.
    for (float side : {-1.0f, 1.0f})
        figure.Part("Fang", fang, ToonMaterial::Plastic("Fang", kFang), {side * 0.035f, -0.06f, -0.255f}, {180, 0, 0},
                    Vector3::one(), &body);
    // Index 0 is the part at negative x and 1 its twin, following the order of the loop over side.
    return ToyBuilder::Build(figure, {{"Wing"}, {"Wing", 1}, {"Ear"}, {"Ear", 1}}, ToyBuilder::Finish::Pearl);
}

} // namespace

std::vector<ToyArt> HalloweenToys::Toys() {
    return {{"Halloween_Pumpkin", Pumpkin}, {"Halloween_Ghost", Ghost}, {"Halloween_Bat", Bat}};
}

/*
 * Builds two hipsters on the chibi body and a coffee cup with a face. Glasses() and Beanie() dress
 * a head passed in by the builder, while the cup and its sleeve are lathed from profiles that
 * share CupRadius(), so they keep the same slope. As the builders finish, ToyBuilder::Build
 * receives the loose parts by name, including ones the helpers added. Toys() returns the builders
 * by name, uncalled.
 */
#include "content/templates/toys/HipsterToys.h"

#include "content/look/ToonMaterial.h"
#include "content/meshes/LatheMesh.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/ChibiBody.h"
#include "content/templates/toys/ToyBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Color kSkin{0.96f, 0.80f, 0.68f, 1};
constexpr Color kFrames{0.30f, 0.26f, 0.34f, 1};

// Round glasses over the eyes.
void Glasses(Figure& figure, GameObject& head, float radius) {
    // The rims are centred at x = -0.1 and 0.1, so the radius has to stay below 0.1 or they cross.
    // At 0.075 the gap runs from -0.025 to 0.025, which the bridge, reaching 0.04 to either side,
    // spans.
    auto frames = ToonMaterial::Detail("Frames", kFrames);
    auto rim = PrimitiveMesh::Torus(radius, 0.014f);
    for (float side : {-1.0f, 1.0f})
        figure.Part("Lens rim", rim, frames, {side * 0.1f, 0.02f, -0.285f}, {90, 0, 0}, Vector3::one(), &head);
    figure.Part("Bridge", PrimitiveMesh::Cylinder(0.012f, 0.08f, 0.005f), frames, {0, 0.035f, -0.29f}, {0, 0, 90},
                Vector3::one(), &head);
}

void Beanie(Figure& figure, GameObject& head, Color color) {
    auto knit = ToonMaterial::Plastic("Beanie", color, 0.2f);
    figure.Part("Beanie", PrimitiveMesh::Sphere(0.31f), knit, {0, 0.1f, 0.03f}, {-15, 0, 0}, {1.02f, 0.85f, 1.02f}, &head);
    // Has the same tilt as the cap, so the cuff runs level with it.
    figure.Part("Cuff", PrimitiveMesh::Torus(0.28f, 0.05f), knit, {0, 0.11f, 0.0f}, {-15, 0, 0}, Vector3::one(), &head);
    figure.Part("Pom", PrimitiveMesh::Sphere(0.07f), knit, {0, 0.34f, 0.08f}, {}, Vector3::one(), &head);
}

GameObject& Beard() {
    Figure figure("Hipsters_Beard");
    ChibiBody::Parts parts = ChibiBody::Build(figure, {kSkin, Color(1.0f, 0.55f, 0.55f, 1), Color(0.55f, 0.42f, 0.35f, 1)});
    auto hair = ToonMaterial::Plastic("Beard", Color(0.62f, 0.42f, 0.30f, 1), 0.3f);
    figure.Part("Beard", PrimitiveMesh::Sphere(0.2f), hair, {0, -0.16f, -0.15f}, {-20, 0, 0}, {1.2f, 1.05f, 0.7f}, &parts.head);
    // A capsule stands upright by default; the quarter turn about z lays it across the face.
    figure.Part("Moustache", PrimitiveMesh::Capsule(0.035f, 0.2f), hair, {0, -0.07f, -0.285f}, {0, 0, 90}, Vector3::one(),
                &parts.head);
    Glasses(figure, parts.head, 0.075f);
    Beanie(figure, parts.head, Color(0.45f, 0.78f, 0.72f, 1));
    // A checked shirt reads well enough as two stripes.
    auto stripe = ToonMaterial::Plastic("Check", Color(0.85f, 0.35f, 0.40f, 1));
    for (float y : {0.25f, 0.4f})
        figure.Part("Stripe", PrimitiveMesh::Torus(0.21f, 0.018f), stripe, {0, y, 0});
    // The pom hangs from the head, not the beanie, so its 2 is what makes it wait for entry 2, the
    // beanie.
    return ToyBuilder::Build(figure, {{"Beard"}, {"Moustache", 0, 0}, {"Beanie"}, {"Pom", 0, 2}});
}

GameObject& Bun() {
    Figure figure("Hipsters_Bun");
    ChibiBody::Parts parts = ChibiBody::Build(figure, {kSkin, Color(0.55f, 0.70f, 0.95f, 1), Color(0.98f, 0.95f, 0.90f, 1)});
    auto hair = ToonMaterial::Plastic("Hair", Color(0.98f, 0.78f, 0.45f, 1), 0.45f);
    // The front of the hair ends near z = -0.25, behind the glasses at -0.285.
    figure.Part("Hair", PrimitiveMesh::Sphere(0.32f), hair, {0, 0.09f, 0.07f}, {-28, 0, 0}, {1.04f, 0.78f, 1.04f}, &parts.head);
    figure.Part("Bun", PrimitiveMesh::Sphere(0.12f), hair, {0, 0.34f, 0.05f}, {}, Vector3::one(), &parts.head);
    figure.Part("Scrunchie", PrimitiveMesh::Torus(0.08f, 0.03f), ToonMaterial::Plastic("Scrunchie", Color(1.0f, 0.55f, 0.65f, 1)),
                {0, 0.25f, 0.04f}, {}, Vector3::one(), &parts.head);
    Glasses(figure, parts.head, 0.08f);
    // A tote bag on the arm.
    GameObject& bag = figure.Part("Tote", PrimitiveMesh::RoundedBox({0.2f, 0.22f, 0.05f}, 0.02f),
                                  ToonMaterial::Plastic("Tote", Color(0.98f, 0.92f, 0.78f, 1), 0.2f), {-0.34f, 0.2f, -0.02f},
                                  {0, 15, 0});
    // Stood upright by the turn about x. The lower part of the ring sinks into the bag, whose top
    // is at 0.11, and leaves a loop showing above.
    figure.Part("Strap", PrimitiveMesh::Torus(0.08f, 0.012f), ToonMaterial::Plastic("Strap", Color(0.85f, 0.7f, 0.5f, 1)),
                {0, 0.12f, 0}, {90, 0, 0}, Vector3::one(), &bag);
    return ToyBuilder::Build(figure, {{"Bun"}, {"Scrunchie", 0, 0}, {"Tote"}, {"Hand L"}});
}

// The cup widens from its foot to its rim.
constexpr float kCupFoot = 0.06f, kCupRim = 0.64f;
// Runs from 0.19 at the foot to 0.25 at the rim. Heights outside that range are not clamped and
// continue the slope.
float CupRadius(float y) { return 0.19f + 0.06f * (y - kCupFoot) / (kCupRim - kCupFoot); }

// A band round the cup from `from` to `to`, standing `proud` off it.
std::vector<Vector2> CupBand(float from, float to, float proud) {
    // Starts and ends on the axis, which closes the band with flat discs. Two points are enough
    // for the side because the radius changes linearly. For the sleeve they are about 0.213 at y =
    // 0.14 and 0.230 at y = 0.3.
    std::vector<Vector2> profile{{0, from}};
    for (float y : {from, to}) profile.push_back({CupRadius(y) + proud, y});
    profile.push_back({0, to});
    return profile;
}

GameObject& Coffee() {
    Figure figure("Hipsters_Coffee");
    auto lid = ToonMaterial::Plastic("Lid", Color(0.40f, 0.80f, 0.70f, 1), 0.6f);
    for (float side : {-1.0f, 1.0f})
        figure.Part("Foot", PrimitiveMesh::Sphere(0.07f), lid, {side * 0.1f, 0.04f, -0.03f}, {}, {1, 0.6f, 1.3f});
    // The profile already holds real heights, so cup and sleeve both stay at the origin.
    GameObject& cup = figure.Part("Cup", LatheMesh::Build(CupBand(kCupFoot, kCupRim, 0), 32, "Cup"),
                                  ToonMaterial::Plastic("Cup", Color(0.99f, 0.96f, 0.90f, 1), 0.4f), {});
    figure.Part("Sleeve", LatheMesh::Build(CupBand(0.14f, 0.3f, 0.015f), 32, "Sleeve"),
                ToonMaterial::Plastic("Sleeve", Color(0.72f, 0.52f, 0.38f, 1), 0.2f), {}, {}, Vector3::one(), &cup);
    // Spans y = 0.625 to 0.695, so it grips the rim at 0.64, and overhangs the cup's 0.25 radius
    // by 0.02.
    figure.Part("Lid", PrimitiveMesh::Cylinder(0.27f, 0.07f, 0.03f), lid, {0, kCupRim + 0.02f, 0}, {}, Vector3::one(), &cup);
    figure.Part("Lid top", PrimitiveMesh::Cylinder(0.19f, 0.07f, 0.03f), lid, {0, kCupRim + 0.08f, 0}, {}, Vector3::one(), &cup);
    constexpr float kFaceY = 0.44f;
    // The face follows the slope of the cup: at y = 0.44 the radius is 0.19 + 0.06 * 0.38 / 0.58,
    // about 0.229. Even the smile, at 0.39, stays above the sleeve's top at 0.3.
    float front = -CupRadius(kFaceY);
    figure.Eyes(cup, {0, kFaceY + 0.03f, front + 0.01f}, 0.14f, 0.045f);
    figure.Cheeks(cup, {0, kFaceY - 0.04f, front + 0.02f}, 0.26f, 0.035f);
    figure.Smile(cup, {0, kFaceY - 0.05f, front}, 0.06f, Color(0.45f, 0.25f, 0.25f, 1));
    // The upper lid waits for entry 0, the lid below it.
    return ToyBuilder::Build(figure, {{"Lid"}, {"Lid top", 0, 0}, {"Sleeve"}, {"Foot"}, {"Foot", 1}}, ToyBuilder::Finish::Pearl);
}

} // namespace

// Names here match those the builders give to Figure.
std::vector<ToyArt> HipsterToys::Toys() {
    return {{"Hipsters_Beard", Beard}, {"Hipsters_Bun", Bun}, {"Hipsters_Coffee", Coffee}};
}

/*
 * Builds caped heroes on the shared chibi body. Hero() makes what they have in common and returns
 * the body's parts; the builders then add a badge, headgear or hair and props, hanging head pieces
 * from parts.head. ToyBuilder::Build finishes the figure with its list of loose parts, some of
 * which, such as the hands, are not added here but come from the chibi body under fixed names.
 * Toys() pairs the builders with their names and runs none of them.
 */
#include "content/templates/toys/HeroToys.h"

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/ChibiBody.h"
#include "content/templates/toys/ToyBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Color kSkin{1.0f, 0.86f, 0.74f, 1};
// Other toy files have a kGold with another value; the unnamed namespace keeps them apart.
constexpr Color kGold{1.0f, 0.82f, 0.30f, 1};

// The builders fill this by position, so changing the order of the fields would swap colours
// without a compile error.
struct HeroLook {
    Color suit;
    Color cape;
    Color boots;
};

// The hero every variant starts from: suit, boots, cape, belt and a chest badge.
ChibiBody::Parts Hero(Figure& figure, const HeroLook& look) {
    // Badges are added by the builders through Badge(), as their colours are not part of HeroLook.
    ChibiBody::Parts parts = ChibiBody::Build(figure, {kSkin, look.suit, look.boots});
    auto cape = ToonMaterial::Plastic("Cape", look.cape, 0.2f);
    // The tilt brings the top forward to about z = 0.17, under the collar, and swings the bottom
    // out to 0.27. The lower edge stays roughly 0.08 above the floor.
    figure.Part("Cape", PrimitiveMesh::RoundedBox({0.46f, 0.6f, 0.05f}, 0.025f), cape, {0, 0.38f, 0.22f}, {-10, 0, 0});
    figure.Part("Collar", PrimitiveMesh::Torus(0.17f, 0.045f), cape, {0, 0.56f, 0}, {}, {1, 0.7f, 1});
    figure.Part("Belt", PrimitiveMesh::Torus(0.205f, 0.03f), ToonMaterial::Plastic("Belt", kGold, 0.6f), {0, 0.26f, 0});
    return parts;
}

// A rounded cap of hair over the back and top of the head.
void Hair(Figure& figure, ChibiBody::Parts& parts, Color color) {
    // Set back by 0.07, the cap's front reaches only about z = -0.25 in the head's space.
    figure.Part("Hair", PrimitiveMesh::Sphere(0.32f), ToonMaterial::Plastic("Hair", color, 0.5f), {0, 0.09f, 0.07f},
                {-28, 0, 0}, {1.04f, 0.78f, 1.04f}, &parts.head);
}

void Badge(Figure& figure, Color color) {
    // Without a parent, the badge is placed in the figure's space. The 0.35 in z turns the ball
    // into a shallow disc.
    figure.Part("Badge", PrimitiveMesh::Sphere(0.075f), ToonMaterial::Foil("Badge", color), {0, 0.42f, -0.2f}, {},
                {1, 1, 0.35f});
}

GameObject& Captain() {
    Figure figure("Heroes_Captain");
    ChibiBody::Parts parts = Hero(figure, {Color(0.40f, 0.58f, 1.0f, 1), Color(1.0f, 0.42f, 0.45f, 1), Color(1.0f, 0.42f, 0.45f, 1)});
    Badge(figure, kGold);
    // A swoosh of hair on top.
    Hair(figure, parts, Color(0.55f, 0.36f, 0.25f, 1));
    // "Hand L" and "Hand R" must match the names used by ChibiBody.
    return ToyBuilder::Build(figure, {{"Cape"}, {"Hand L"}, {"Hand R"}, {"Hair"}});
}

GameObject& Spark() {
    Figure figure("Heroes_Spark");
    ChibiBody::Parts parts = Hero(figure, {Color(1.0f, 0.84f, 0.32f, 1), Color(0.62f, 0.46f, 0.95f, 1), Color(0.62f, 0.46f, 0.95f, 1)});
    Badge(figure, Color(1.0f, 0.45f, 0.40f, 1));
    // A headband above the eyes.
    figure.Part("Headband", PrimitiveMesh::Torus(0.272f, 0.04f), ToonMaterial::Plastic("Headband", Color(0.62f, 0.46f, 0.95f, 1)),
                {0, 0.13f, 0}, {-8, 0, 0}, Vector3::one(), &parts.head);
    auto spike = PrimitiveMesh::RoundedCone(0.07f, 0.22f, 0.022f);
    auto spikes = ToonMaterial::Plastic("Hair", Color(1.0f, 0.55f, 0.30f, 1));
    // The angle follows the position, so the spikes fan out: -1 leans towards negative x, 0 stands
    // straight and 1 leans the other way.
    for (int i = -1; i <= 1; ++i)
        figure.Part("Spike", spike, spikes, {i * 0.12f, 0.26f, 0.04f}, {-10, 0, -i * 25.0f}, Vector3::one(), &parts.head);
    return ToyBuilder::Build(figure, {{"Headband"}, {"Cape"}, {"Hand L"}, {"Hand R"}});
}

GameObject& Shield() {
    Figure figure("Heroes_Shield");
    ChibiBody::Parts parts = Hero(figure, {Color(0.46f, 0.85f, 0.60f, 1), Color(1.0f, 0.62f, 0.35f, 1), Color(0.35f, 0.55f, 0.45f, 1)});
    Badge(figure, Color::white());
    Hair(figure, parts, Color(0.25f, 0.22f, 0.30f, 1));
    // A round shield held out in front of the left hand, rings of red and white.
    GameObject& shield = figure.Part("Shield", PrimitiveMesh::Cylinder(0.15f, 0.05f, 0.02f),
                                     ToonMaterial::Plastic("Shield", Color(1.0f, 0.42f, 0.45f, 1), 0.6f), {-0.33f, 0.3f, -0.1f},
                                     {-75, -30, 0});
    // The shield's own y axis points mostly forward, so height here means standing out. The faces
    // step up evenly: shield 0.025, ring 0.01 + 0.03 = 0.04, boss 0.03 + 0.025 = 0.055.
    figure.Part("Ring", PrimitiveMesh::Cylinder(0.1f, 0.06f, 0.02f), ToonMaterial::Plastic("Ring", Color::white(), 0.6f),
                {0, 0.01f, 0}, {}, Vector3::one(), &shield);
    figure.Part("Boss", PrimitiveMesh::Sphere(0.05f), ToonMaterial::Foil("Boss", Color(0.45f, 0.6f, 1.0f, 1)), {0, 0.03f, 0},
                {}, {1, 0.5f, 1}, &shield);
    // The shield is not a child of the hand; its last 0 ties it to entry 0, "Hand L".
    return ToyBuilder::Build(figure, {{"Hand L"}, {"Shield", 0, 0}, {"Hand R"}, {"Cape"}, {"Hair"}});
}

GameObject& Comet() {
    Figure figure("Heroes_Comet");
    ChibiBody::Parts parts = Hero(figure, {Color(1.0f, 0.62f, 0.80f, 1), Color(0.40f, 0.80f, 0.85f, 1), Color(0.95f, 0.95f, 1.0f, 1)});
    Badge(figure, Color(0.40f, 0.80f, 0.85f, 1));
    // A silver helmet with little wings.
    auto silver = ToonMaterial::Foil("Helmet", Color(0.86f, 0.88f, 0.96f, 1));
    // A cap over the crown, its flat underside hidden inside the head.
    figure.Part("Helmet", PrimitiveMesh::Dome(0.325f, 0.28f), silver, {0, 0.075f, 0.02f}, {-12, 0, 0}, Vector3::one(), &parts.head);
    // Each wing a flattened teardrop swept up and back from the temple.
    auto wing = PrimitiveMesh::Squash(*PrimitiveMesh::Teardrop(0.1f, 0.3f, 0.03f), {1, 1, 0.35f});
    // Mirrors yaw and roll with side so that both wings sweep outwards.
    for (float side : {-1.0f, 1.0f})
        figure.Part("Wing", wing, silver, {side * 0.31f, 0.16f, 0.05f}, {0, side * 35.0f, side * -45.0f}, Vector3::one(),
                    &parts.head);
    // Both wings wait for the helmet, though their parent is the head.
    return ToyBuilder::Build(figure, {{"Helmet"}, {"Wing", 0, 0}, {"Wing", 1, 0}, {"Cape"}}, ToyBuilder::Finish::Pearl);
}

} // namespace

std::vector<ToyArt> HeroToys::Toys() {
    return {{"Heroes_Captain", Captain}, {"Heroes_Spark", Spark}, {"Heroes_Shield", Shield}, {"Heroes_Comet", Comet}};
}

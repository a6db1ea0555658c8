/*
 * Builds Christmas toys from primitive meshes. A builder function opens a Figure under the toy's
 * name, adds named parts with their mesh, material, position, rotation and scale, and passes the
 * figure to ToyBuilder::Build with a list of loose parts. Toys() hands out the builders by name
 * without running them. The front of a toy is -z, and a part given a parent is placed in that
 * parent's space. Part names are also the keys of the loose list, so a rename has to be made in
 * both places.
 */
#include "content/templates/toys/ChristmasToys.h"

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/ChibiBody.h"
#include "content/templates/toys/ToyBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Color kSnow{0.97f, 0.98f, 1.0f, 1};
constexpr Color kRed{1.0f, 0.42f, 0.45f, 1};
constexpr Color kGreen{0.40f, 0.80f, 0.52f, 1};
constexpr Color kGold{1.0f, 0.84f, 0.35f, 1};
constexpr Color kCoal{0.25f, 0.22f, 0.30f, 1};

GameObject& Snowman() {
    Figure figure("Christmas_Snowman");
    auto snow = ToonMaterial::Plastic("Snow", kSnow, 0.3f);
    figure.Part("Base", PrimitiveMesh::Sphere(0.28f), snow, {0, 0.27f, 0});
    figure.Part("Middle", PrimitiveMesh::Sphere(0.2f), snow, {0, 0.63f, 0});
    GameObject& head = figure.Part("Head", PrimitiveMesh::Sphere(0.18f), snow, {0, 0.9f, 0});
    figure.Eyes(head, {0, 0.035f, -0.155f}, 0.12f, 0.036f);
    figure.Cheeks(head, {0, -0.035f, -0.15f}, 0.2f, 0.032f);
    // The turn of -90 about x points the tip forward. The cone spans z = -0.15 to -0.33 on a head
    // of radius 0.18, so its thick end stays buried.
    figure.Part("Carrot", PrimitiveMesh::RoundedCone(0.036f, 0.18f, 0.012f),
                ToonMaterial::Plastic("Carrot", Color(1.0f, 0.60f, 0.28f, 1)), {0, -0.02f, -0.24f}, {-90, 0, 0}, Vector3::one(),
                &head);
    auto coal = ToonMaterial::Detail("Coal", kCoal);
    auto button = PrimitiveMesh::Sphere(0.032f);
    // The middle ball has radius 0.2 around y = 0.63, so at y = 0.68 its front is at z =
    // -sqrt(0.04 - 0.0025), about -0.194. At -0.195 the buttons sit half sunk in the snow.
    for (float y : {0.68f, 0.57f}) figure.Part("Button", button, coal, {0, y, -0.195f}, {}, {1, 1, 0.6f});
    auto scarf = ToonMaterial::Plastic("Scarf", kRed);
    // Hides the seam where the middle and head balls cross, near y = 0.78.
    figure.Part("Scarf", PrimitiveMesh::Torus(0.15f, 0.045f), scarf, {0, 0.77f, 0});
    figure.Part("Scarf end", PrimitiveMesh::RoundedBox({0.075f, 0.2f, 0.05f}, 0.02f), scarf, {0.09f, 0.68f, -0.16f}, {0, 0, 12});
    auto hat = ToonMaterial::Plastic("Hat", kCoal, 0.6f);
    figure.Part("Hat brim", PrimitiveMesh::Cylinder(0.18f, 0.035f, 0.015f), hat, {0, 0.13f, 0}, {0, 0, -8}, Vector3::one(), &head);
    // The crown sits 0.1 above the brim along an axis tilted by 8 degrees, hence the sideways
    // 0.015: 0.1 * sin 8 is about 0.014.
    GameObject& crown = figure.Part("Hat", PrimitiveMesh::Cylinder(0.12f, 0.19f, 0.02f), hat, {0.015f, 0.23f, 0}, {0, 0, -8},
                                    Vector3::one(), &head);
    figure.Part("Hat band", PrimitiveMesh::Cylinder(0.125f, 0.045f, 0.01f), ToonMaterial::Plastic("Band", kRed), {0, -0.06f, 0},
                {}, Vector3::one(), &crown);
    // In {"Hat", 0, 0} the first number picks among parts of that name and the second is the
    // position in this list of the entry it waits for, here the brim. Reordering the list means
    // renumbering.
    return ToyBuilder::Build(figure, {{"Hat brim"}, {"Hat", 0, 0}, {"Carrot"}, {"Scarf"}});
}

GameObject& Elf() {
    Figure figure("Christmas_Elf");
    ChibiBody::Parts parts = ChibiBody::Build(figure, {Color(1.0f, 0.86f, 0.76f, 1), kGreen, kRed});
    figure.Part("Belt", PrimitiveMesh::Torus(0.205f, 0.03f), ToonMaterial::Plastic("Belt", kCoal), {0, 0.28f, 0});
    figure.Part("Buckle", PrimitiveMesh::RoundedBox({0.08f, 0.07f, 0.03f}, 0.01f), ToonMaterial::Foil("Buckle", kGold),
                {0, 0.28f, -0.225f});
    // The same colour as the skin given to ChibiBody::Build, so that the ears match the head.
    auto skin = ToonMaterial::Plastic("Skin", Color(1.0f, 0.86f, 0.76f, 1), 0.45f);
    for (float side : {-1.0f, 1.0f})
        figure.Part("Ear", PrimitiveMesh::Teardrop(0.06f, 0.2f, 0.018f), skin, {side * 0.3f, 0.02f, 0.02f}, {0, 0, side * -75.0f},
                    {1, 1, 0.5f}, &parts.head);
    auto cloth = ToonMaterial::Plastic("Hat", kRed);
    figure.Part("Hat rim", PrimitiveMesh::Torus(0.27f, 0.05f), ToonMaterial::Plastic("Fur", kSnow, 0.2f), {0, 0.13f, 0.01f},
                {-10, 0, 0}, Vector3::one(), &parts.head);
    // A floppy cone drooping to one side, over a cap that keeps the crown covered beneath it.
    figure.Part("Hat cap", PrimitiveMesh::Dome(0.28f, 0.22f), cloth, {0, 0.12f, 0.01f}, {-10, 0, 0}, Vector3::one(), &parts.head);
    // The cone is centred on half its height, so the tip's 0.32 above the base becomes 0.32 - 0.21
    // = 0.11 for the pom, which is placed in the hat's space.
    GameObject& hat = figure.Part("Hat", PrimitiveMesh::Bend(*PrimitiveMesh::RoundedCone(0.27f, 0.42f, 0.045f), 70), cloth,
                                  {0.03f, 0.29f, 0.06f}, {-15, 0, -15}, Vector3::one(), &parts.head);
    // On the tip, where the bend takes it: r (1 - cos 70), r sin 70 from the base, r = 0.42 / 1.22.
    figure.Part("Pom", PrimitiveMesh::Sphere(0.07f), ToonMaterial::Plastic("Fur", kSnow, 0.2f), {0.23f, 0.11f, 0}, {},
                Vector3::one(), &hat);
    // The pom waits for entry 2, the hat it is attached to.
    return ToyBuilder::Build(figure, {{"Ear"}, {"Ear", 1}, {"Hat"}, {"Pom", 0, 2}});
}

GameObject& Tree() {
    Figure figure("Christmas_Tree");
    figure.Part("Pot", PrimitiveMesh::Cylinder(0.17f, 0.2f, 0.03f), ToonMaterial::Plastic("Pot", kRed), {0, 0.1f, 0});
    auto needles = ToonMaterial::Plastic("Needles", kGreen, 0.3f);
    // The tiers overlap to leave no gap: this one ends at y = 0.61, the next starts at 0.47 and
    // ends at 0.85, and the last starts at 0.73.
    figure.Part("Tier 1", PrimitiveMesh::RoundedCone(0.38f, 0.42f, 0.06f), needles, {0, 0.4f, 0});
    GameObject& middle = figure.Part("Tier 2", PrimitiveMesh::RoundedCone(0.3f, 0.38f, 0.05f), needles, {0, 0.66f, 0});
    figure.Part("Tier 3", PrimitiveMesh::RoundedCone(0.22f, 0.34f, 0.04f), needles, {0, 0.9f, 0});
    figure.Part("Star", PrimitiveMesh::Sphere(0.08f), ToonMaterial::Glow("Star", kGold), {0, 1.1f, 0}, {0, 0, 45},
                {1, 1, 0.45f});
    figure.Eyes(middle, {0, -0.02f, -0.19f}, 0.14f, 0.045f);
    // Further forward than the eyes because the cone widens downwards, from a radius of about 0.17
    // at their height to 0.23 here.
    figure.Smile(middle, {0, -0.1f, -0.215f}, 0.06f, Color(0.2f, 0.35f, 0.25f, 1));
    struct Bauble {
        Vector3 position;
        Color color;
    };
    auto bauble = PrimitiveMesh::Sphere(0.045f);
    // The order matters: the loose list below picks baubles by their place in this sequence. They
    // have no parent, so the positions are in the figure's space.
    for (const Bauble& b : {Bauble{{-0.22f, 0.3f, -0.22f}, kGold}, Bauble{{0.2f, 0.34f, -0.24f}, Color(0.5f, 0.7f, 1.0f, 1)},
                            Bauble{{0.16f, 0.58f, -0.18f}, kRed}, Bauble{{-0.14f, 0.82f, -0.12f}, Color(1.0f, 0.7f, 0.9f, 1)}})
        figure.Part("Bauble", bauble, ToonMaterial::Foil("Bauble", b.color), b.position);
    // Baubles 0 to 2 are loose; the fourth, the pink one, is not listed.
    return ToyBuilder::Build(figure, {{"Star"}, {"Bauble"}, {"Bauble", 1}, {"Bauble", 2}, {"Pot"}});
}

GameObject& Gift() {
    Figure figure("Christmas_Gift");
    auto feet = PrimitiveMesh::Sphere(0.08f);
    auto shoes = ToonMaterial::Plastic("Shoes", kGreen, 0.5f);
    for (float side : {-1.0f, 1.0f}) figure.Part("Foot", feet, shoes, {side * 0.14f, 0.05f, -0.03f}, {}, {1, 0.6f, 1.3f});
    GameObject& box = figure.Part("Box", PrimitiveMesh::RoundedBox({0.6f, 0.52f, 0.5f}, 0.06f), ToonMaterial::Plastic("Wrap", kRed),
                                  {0, 0.36f, 0});
    auto ribbon = ToonMaterial::Foil("Ribbon", kGold);
    // Larger than the box by 0.02 in height and depth, so it stands 0.01 proud on those faces
    // instead of sharing a surface with them.
    figure.Part("Ribbon", PrimitiveMesh::RoundedBox({0.1f, 0.54f, 0.52f}, 0.02f), ribbon, {0.14f, 0, 0}, {}, Vector3::one(), &box);
    figure.Part("Ribbon", PrimitiveMesh::RoundedBox({0.62f, 0.54f, 0.1f}, 0.02f), ribbon, {0, 0, 0}, {}, Vector3::one(), &box);
    for (float side : {-1.0f, 1.0f})
        figure.Part("Bow", PrimitiveMesh::Torus(0.08f, 0.03f), ribbon, {0.14f + side * 0.08f, 0.3f, 0}, {90, 0, side * 30.0f},
                    {1, 1, 1.3f}, &box);
    // The face is centred on x = -0.1 to make room for the ribbon, which covers x = 0.09 to 0.19.
    figure.Eyes(box, {-0.1f, 0.05f, -0.26f}, 0.16f, 0.05f);
    figure.Cheeks(box, {-0.1f, -0.04f, -0.255f}, 0.3f, 0.04f);
    figure.Smile(box, {-0.1f, -0.06f, -0.255f}, 0.07f, Color(0.45f, 0.15f, 0.2f, 1));
    // "Ribbon" without a number means the first one added, the band at x = 0.14 under the bows.
    // Both bows wait for it.
    return ToyBuilder::Build(figure, {{"Ribbon"}, {"Bow", 0, 0}, {"Bow", 1, 0}, {"Foot"}, {"Foot", 1}}, ToyBuilder::Finish::Gold);
}

} // namespace

// The names repeat those given to Figure in the builders.
std::vector<ToyArt> ChristmasToys::Toys() {
    return {{"Christmas_Snowman", Snowman}, {"Christmas_Elf", Elf}, {"Christmas_Tree", Tree}, {"Christmas_Gift", Gift}};
}

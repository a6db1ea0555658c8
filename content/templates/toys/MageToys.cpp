#include "content/templates/toys/MageToys.h"

#include <vector>

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/ChibiBody.h"
#include "content/templates/toys/ToyBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Color kSkin{1.0f, 0.87f, 0.78f, 1};
constexpr Color kBeard{0.97f, 0.97f, 1.0f, 1};
constexpr Color kWood{0.70f, 0.50f, 0.36f, 1};

struct MageLook {
    Color robe;
    Color trim;
    Color orb;
    bool bearded;
    ToyBuilder::Finish finish = ToyBuilder::Finish::Vinyl;
};

GameObject& Mage(const char* name, const MageLook& look) {
    Figure figure(name);
    ChibiBody::Parts parts = ChibiBody::Build(figure, {kSkin, look.robe, look.trim}, true);
    auto trim = ToonMaterial::Plastic("Trim", look.trim, 0.6f);
    figure.Part("Hem", PrimitiveMesh::Torus(0.27f, 0.035f), trim, {0, 0.06f, 0});

    // The hat: a wide brim and a cone drooping a little to one side, a star on its front.
    auto hatCloth = ToonMaterial::Plastic("Hat", look.robe);
    figure.Part("Brim", PrimitiveMesh::Cylinder(0.4f, 0.045f, 0.02f), hatCloth, {0, 0.2f, 0.01f}, {-6, 0, 0},
                Vector3::one(), &parts.head);
    // A cap over the crown between the brim and the cone.
    figure.Part("Hat cap", PrimitiveMesh::Dome(0.27f, 0.16f), hatCloth, {0, 0.17f, 0.01f}, {-6, 0, 0}, Vector3::one(),
                &parts.head);
    GameObject& crown = figure.Part("Hat", PrimitiveMesh::Bend(*PrimitiveMesh::RoundedCone(0.25f, 0.38f, 0.035f), 30),
                                    hatCloth, {0, 0.3f, 0.02f}, {-10, 0, 8}, Vector3::one(), &parts.head);
    figure.Part("Hat band", PrimitiveMesh::Torus(0.225f, 0.03f), trim, {0, -0.14f, 0}, {}, Vector3::one(), &crown);
    figure.Part("Hat star", PrimitiveMesh::Sphere(0.05f), ToonMaterial::Glow("Star", look.orb), {0.05f, 0.07f, -0.085f}, {},
                {1, 1, 0.5f}, &crown);

    if (look.bearded) {
        // Hanging from the chin to a soft point.
        figure.Part("Beard", PrimitiveMesh::Teardrop(0.16f, 0.4f, 0.03f), ToonMaterial::Plastic("Beard", kBeard, 0.2f),
                    {0, -0.28f, -0.16f}, {168, 0, 0}, {1, 1, 0.7f}, &parts.head);
    }

    // The staff in the right hand, its orb glowing above the hat's brim.
    GameObject& staff = figure.Part("Staff", PrimitiveMesh::Cylinder(0.028f, 1.0f, 0.014f), ToonMaterial::Plastic("Staff", kWood),
                                    {0.34f, 0.5f, -0.04f}, {0, 0, -4});
    figure.Part("Orb", PrimitiveMesh::Sphere(0.09f), ToonMaterial::Glow("Orb", look.orb), {0, 0.55f, 0}, {}, Vector3::one(),
                &staff);
    figure.Part("Orb cup", PrimitiveMesh::Torus(0.06f, 0.02f), trim, {0, 0.48f, 0}, {}, Vector3::one(), &staff);
    // The staff waits on the hand that holds it, the cone on its brim.
    std::vector<ToyBuilder::Loose> loose{{"Hand R"}, {"Staff", 0, 0}, {"Brim"}, {"Hat", 0, 2}};
    if (look.bearded) loose.push_back({"Beard"});
    return ToyBuilder::Build(figure, loose, look.finish);
}

GameObject& Violet() { return Mage("Mages_Violet", {Color(0.64f, 0.50f, 0.95f, 1), Color(1.0f, 0.84f, 0.40f, 1), Color(1.0f, 0.88f, 0.45f, 1), true}); }
GameObject& Frost() { return Mage("Mages_Frost", {Color(0.45f, 0.68f, 1.0f, 1), Color(0.92f, 0.96f, 1.0f, 1), Color(0.55f, 0.95f, 1.0f, 1), true}); }
GameObject& Ember() {
    return Mage("Mages_Ember", {Color(1.0f, 0.50f, 0.45f, 1), Color(1.0f, 0.80f, 0.45f, 1), Color(1.0f, 0.62f, 0.25f, 1), false,
                                ToyBuilder::Finish::Gold});
}

} // namespace

std::vector<ToyArt> MageToys::Toys() { return {{"Mages_Violet", Violet}, {"Mages_Frost", Frost}, {"Mages_Ember", Ember}}; }

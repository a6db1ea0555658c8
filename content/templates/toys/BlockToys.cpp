/*
 * Builds three block-style toys, a robot, a piglet and a cat, out of rounded boxes with a few
 * cylinders, spheres and rings. Each builder fills a local Figure with named parts, hanging face
 * details on the head so that their positions are local to it, then hands the figure to
 * ToyBuilder::Build with a list of part names. Those names must match the ones given to Part.
 * BlockToys::Toys pairs each builder with its figure's name.
 */
#include "content/templates/toys/BlockToys.h"

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/toys/ToyBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// One radius for every box, so blocks of different sizes share the same edge.
constexpr float kRound = 0.035f;

std::shared_ptr<engine::Mesh> Block(Vector3 size) { return PrimitiveMesh::RoundedBox(size, kRound); }

// Square eyes that light up, for the robot.
void ScreenEyes(Figure& figure, GameObject& head, float z, Color color) {
    // Both eyes share this one material. The caller passes z as the head's front face: a 0.34 deep
    // head gives -0.17, so the 0.03 thick eyes stand out by 0.015.
    auto lamp = ToonMaterial::Glow("Eye", color);
    for (float side : {-1.0f, 1.0f})
        figure.Part("Eye", Block({0.08f, 0.1f, 0.03f}), lamp, {side * 0.09f, 0.02f, z}, {}, Vector3::one(), &head);
}

GameObject& Bot() {
    Figure figure("Blocks_Bot");
    auto metal = ToonMaterial::Plastic("Metal", Color(0.62f, 0.78f, 1.0f, 1), 0.6f);
    auto dark = ToonMaterial::Plastic("Joints", Color(0.42f, 0.46f, 0.62f, 1), 0.5f);
    // Side -1 is made first, which fixes the order of the two parts that share each name.
    for (float side : {-1.0f, 1.0f}) {
        figure.Part("Leg", Block({0.12f, 0.2f, 0.14f}), dark, {side * 0.1f, 0.1f, 0});
        figure.Part("Arm", Block({0.1f, 0.28f, 0.12f}), dark, {side * 0.28f, 0.4f, 0}, {0, 0, side * 8.0f});
        figure.Part("Hand", Block({0.12f, 0.1f, 0.14f}), metal, {side * 0.3f, 0.23f, 0});
    }
    figure.Part("Body", Block({0.44f, 0.38f, 0.32f}), metal, {0, 0.38f, 0});
    // The front is towards -z. The body's face lies at -0.16 and the panel spans -0.18 to -0.15,
    // so it sinks in slightly and the two faces never coincide.
    figure.Part("Panel", Block({0.22f, 0.14f, 0.03f}), ToonMaterial::Plastic("Panel", Color(1.0f, 0.84f, 0.40f, 1), 0.6f),
                {0, 0.4f, -0.165f});
    GameObject& head = figure.Part("Head", Block({0.4f, 0.32f, 0.34f}), metal, {0, 0.76f, 0});
    ScreenEyes(figure, head, -0.17f, Color(0.45f, 1.0f, 0.85f, 1));
    figure.Part("Mouth", Block({0.14f, 0.03f, 0.02f}), dark, {0, -0.08f, -0.17f}, {}, Vector3::one(), &head);
    GameObject& antenna = figure.Part("Antenna", PrimitiveMesh::Cylinder(0.02f, 0.16f, 0.01f), dark, {0, 0.23f, 0}, {},
                                      Vector3::one(), &head);
    // Parented to the antenna, not the head, so the bulb follows when the antenna moves.
    figure.Part("Bulb", PrimitiveMesh::Sphere(0.05f), ToonMaterial::Glow("Bulb", Color(1.0f, 0.45f, 0.5f, 1)), {0, 0.1f, 0}, {},
                Vector3::one(), &antenna);
    // Arm and Hand each occur twice, so the name alone does not tell the sides apart.
    return ToyBuilder::Build(figure, {{"Arm"}, {"Hand", 0, 0}, {"Arm", 1}, {"Hand", 1, 2}, {"Antenna"}});
}

GameObject& Piglet() {
    Figure figure("Blocks_Piglet");
    auto pink = ToonMaterial::Plastic("Pig", Color(1.0f, 0.70f, 0.78f, 1), 0.4f);
    auto deep = ToonMaterial::Plastic("Snout", Color(1.0f, 0.55f, 0.66f, 1), 0.4f);
    // Four legs, one per sign pair. Half their 0.16 height is 0.08, so they stand on y = 0 and
    // reach 0.03 into the body, whose underside is at 0.13.
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) figure.Part("Leg", Block({0.11f, 0.16f, 0.11f}), deep, {x * 0.15f, 0.08f, z * 0.13f});
    figure.Part("Body", Block({0.4f, 0.3f, 0.5f}), pink, {0, 0.28f, 0.08f});
    figure.Part("Tail", PrimitiveMesh::Torus(0.04f, 0.015f), deep, {0, 0.36f, 0.34f}, {90, 0, 0});
    GameObject& head = figure.Part("Head", Block({0.5f, 0.42f, 0.4f}), pink, {0, 0.6f, -0.08f});
    figure.Part("Snout", Block({0.2f, 0.13f, 0.08f}), deep, {0, -0.07f, -0.22f}, {}, Vector3::one(), &head);
    auto nostril = ToonMaterial::Detail("Nostril", Color(0.6f, 0.3f, 0.4f, 1));
    for (float side : {-1.0f, 1.0f}) {
        // The snout's front is at -0.26, so nostrils centred at -0.265 show by 0.015.
        figure.Part("Nostril", Block({0.035f, 0.05f, 0.02f}), nostril, {side * 0.045f, -0.07f, -0.265f}, {}, Vector3::one(), &head);
        figure.Part("Ear", Block({0.13f, 0.11f, 0.04f}), deep, {side * 0.17f, 0.24f, 0.02f}, {0, 0, side * -20.0f},
                    Vector3::one(), &head);
    }
    figure.Eyes(head, {0, 0.08f, -0.2f}, 0.22f, 0.045f);
    figure.Cheeks(head, {0, -0.03f, -0.2f}, 0.36f, 0.04f);
    return ToyBuilder::Build(figure, {{"Ear"}, {"Ear", 1}, {"Snout"}, {"Tail"}});
}

GameObject& Cat() {
    Figure figure("Blocks_Cat");
    auto fur = ToonMaterial::Plastic("Fur", Color(1.0f, 0.74f, 0.42f, 1), 0.4f);
    auto cream = ToonMaterial::Plastic("Cream", Color(1.0f, 0.94f, 0.84f, 1), 0.4f);
    for (float side : {-1.0f, 1.0f}) figure.Part("Paw", Block({0.12f, 0.12f, 0.14f}), cream, {side * 0.11f, 0.06f, -0.04f});
    figure.Part("Body", Block({0.38f, 0.34f, 0.34f}), fur, {0, 0.28f, 0.02f});
    figure.Part("Chest", Block({0.2f, 0.22f, 0.03f}), cream, {0, 0.3f, -0.155f});
    GameObject& tail = figure.Part("Tail", Block({0.08f, 0.34f, 0.08f}), fur, {0.2f, 0.38f, 0.2f}, {0, 0, -30});
    // Half the tail's 0.34 length is 0.17, which puts the tip at its end. As a child it takes on
    // the tail's -30 tilt.
    figure.Part("Tail tip", Block({0.09f, 0.1f, 0.09f}), cream, {0, 0.17f, 0}, {}, Vector3::one(), &tail);
    GameObject& head = figure.Part("Head", Block({0.46f, 0.36f, 0.36f}), fur, {0, 0.62f, 0});
    for (float side : {-1.0f, 1.0f}) {
        // A square block turned 45 degrees shows a corner upwards, and the head hides its lower
        // part, leaving a pointed ear. The square looks the same turned either way, so both sides
        // use one angle.
        GameObject& ear = figure.Part("Ear", Block({0.12f, 0.12f, 0.06f}), fur, {side * 0.15f, 0.2f, 0.02f}, {0, 0, 45},
                                      Vector3::one(), &head);
        figure.Part("Ear inside", Block({0.07f, 0.07f, 0.02f}), ToonMaterial::Plastic("Pink", Color(1.0f, 0.68f, 0.75f, 1)),
                    {0, 0, -0.03f}, {}, Vector3::one(), &ear);
    }
    figure.Part("Muzzle", Block({0.18f, 0.1f, 0.05f}), cream, {0, -0.08f, -0.18f}, {}, Vector3::one(), &head);
    figure.Part("Nose", Block({0.05f, 0.035f, 0.02f}), ToonMaterial::Detail("Nose", Color(1.0f, 0.5f, 0.6f, 1)),
                {0, -0.05f, -0.21f}, {}, Vector3::one(), &head);
    figure.Eyes(head, {0, 0.05f, -0.18f}, 0.2f, 0.045f);
    // The only toy here that passes a finish; the other two take Build's default.
    return ToyBuilder::Build(figure, {{"Ear"}, {"Ear", 1}, {"Tail"}, {"Muzzle"}}, ToyBuilder::Finish::Gold);
}

} // namespace

// The builders are passed uncalled. Keep each name equal to the one its builder gives its Figure.
std::vector<ToyArt> BlockToys::Toys() { return {{"Blocks_Bot", Bot}, {"Blocks_Piglet", Piglet}, {"Blocks_Cat", Cat}}; }

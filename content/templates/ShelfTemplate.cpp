/*
 * Assembles two pieces of furniture from rounded boxes: a set's shelf, tinted from that set's own
 * colours, and a cabinet in fixed colours. Each function is independent, fills a Figure part by
 * part and returns its root. Positions are part centres, so heights are worked out from half a
 * part's thickness.
 */
#include "content/templates/ShelfTemplate.h"

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/Figure.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Color kWood{0.98f, 0.86f, 0.72f, 1};
constexpr Color kCabinet{0.80f, 0.72f, 0.98f, 1};
constexpr Color kCabinetInside{0.96f, 0.92f, 1.0f, 1};

// A lighter tint of a colour, for large surfaces behind the toys.
Color Pale(Color color, float amount) { return Color::Lerp(color, Color::white(), amount); }

} // namespace

GameObject& ShelfTemplate::BuildSetShelf(const SetArt& set) {
    Figure figure("Shelf_" + set.setType);
    figure.Part("Back", PrimitiveMesh::RoundedBox({2.6f, 1.2f, 0.06f}, 0.03f), ToonMaterial::Plastic("Back", Pale(set.cap, 0.6f), 0.1f),
                {0, 0.55f, 0.32f});
    // Centred at -0.05 with a thickness of 0.1, so the top surface is exactly y = 0; a thicker
    // board needs a lower centre.
    figure.Part("Board", PrimitiveMesh::RoundedBox({2.7f, 0.1f, 0.62f}, 0.04f), ToonMaterial::Plastic("Board", Pale(set.shell, 0.25f), 0.3f),
                {0, -0.05f, 0});
    // Centred on the board's front edge at z = -0.31, so half of the strip stands out in front.
    figure.Part("Trim", PrimitiveMesh::RoundedBox({2.72f, 0.05f, 0.05f}, 0.02f), ToonMaterial::Foil("Trim", set.foil),
                {0, -0.05f, -0.31f});
    auto bracket = PrimitiveMesh::RoundedBox({0.08f, 0.3f, 0.4f}, 0.03f);
    auto bracketPaint = ToonMaterial::Plastic("Bracket", set.cap, 0.4f);
    // With a height of 0.3 around -0.25, each bracket's top meets the board's underside at -0.1.
    for (float side : {-1.0f, 1.0f}) figure.Part("Bracket", bracket, bracketPaint, {side * 1.1f, -0.25f, 0.1f});
    return figure.root();
}

GameObject& ShelfTemplate::BuildKeeperShelf() {
    constexpr float kWidth = 3.0f, kHeight = 4.3f, kDepth = 0.75f, kWall = 0.12f;
    Figure figure("ShelfKeeper_Pastel");
    auto frame = ToonMaterial::Plastic("Cabinet", kCabinet, 0.35f);
    auto inside = ToonMaterial::Plastic("Cabinet inside", kCabinetInside, 0.1f);
    auto side = PrimitiveMesh::RoundedBox({kWall, kHeight, kDepth}, 0.05f);
    // Moved in by half a wall, to x = 1.44 on the right, so the outer faces stand at half the
    // cabinet's width, 1.5.
    for (float x : {-1.0f, 1.0f}) figure.Part("Side", side, frame, {x * (kWidth - kWall) / 2, kHeight / 2, 0});
    // Spans y = 4.24 to 4.40 and so covers the ends of the side walls at 4.3.
    figure.Part("Top", PrimitiveMesh::RoundedBox({kWidth + 0.2f, 0.16f, kDepth + 0.12f}, 0.06f), frame, {0, kHeight + 0.02f, 0});
    figure.Part("Base", PrimitiveMesh::RoundedBox({kWidth + 0.1f, 0.2f, kDepth + 0.06f}, 0.06f), frame, {0, 0.1f, 0});
    figure.Part("Back", PrimitiveMesh::RoundedBox({kWidth - kWall, kHeight, 0.05f}, 0.02f), inside,
                {0, kHeight / 2, kDepth / 2 - 0.03f});
    auto shelf = PrimitiveMesh::RoundedBox({kWidth - 2 * kWall, 0.08f, kDepth - 0.08f}, 0.03f);
    // The shelves are centred at 1.55 and 2.9, which with the base's top at 0.2 divides the
    // cabinet into three compartments.
    for (int i = 1; i <= 2; ++i) figure.Part("Shelf", shelf, frame, {0, 0.2f + i * 1.35f, 0});
    // Round knobs on the cornice, as on a toy cupboard.
    auto knob = PrimitiveMesh::Sphere(0.1f);
    auto knobPaint = ToonMaterial::Plastic("Knob", Color(1.0f, 0.78f, 0.86f, 1), 0.6f);
    for (float x : {-1.0f, 1.0f}) figure.Part("Knob", knob, knobPaint, {x * (kWidth / 2 + 0.02f), kHeight + 0.14f, 0});
    return figure.root();
}

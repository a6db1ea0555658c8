#include "content/templates/RoomTemplate.h"

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/Figure.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kWidth = 8, kHeight = 8, kBack = 3, kFront = -2;
constexpr Color kWall{0.98f, 0.80f, 0.85f, 1};
constexpr Color kSideWall{0.90f, 0.80f, 0.96f, 1};
constexpr Color kFloor{0.97f, 0.86f, 0.72f, 1};
constexpr Color kSkirting{1.0f, 0.97f, 0.94f, 1};
constexpr Color kRug{0.66f, 0.90f, 0.82f, 1};
constexpr Color kSky{0.72f, 0.88f, 1.0f, 1};
constexpr Color kFrame{1.0f, 1.0f, 1.0f, 1};

std::shared_ptr<engine::Material> Matte(const char* name, Color color) {
    auto material = ToonMaterial::Plastic(name, color, 0.05f);
    material->SetFloat("_OutlineWidth", 0);
    return material;
}

void AddShell(Figure& figure) {
    float depth = kBack - kFront;
    figure.Part("Floor", PrimitiveMesh::RoundedBox({kWidth, 0.2f, depth}, 0.05f), Matte("Floor", kFloor),
                {0, -0.1f, (kBack + kFront) / 2});
    figure.Part("Back wall", PrimitiveMesh::RoundedBox({kWidth, kHeight, 0.2f}, 0.05f), Matte("Wall", kWall),
                {0, kHeight / 2, kBack + 0.1f});
    figure.Part("Left wall", PrimitiveMesh::RoundedBox({0.2f, kHeight, depth}, 0.05f), Matte("Side wall", kSideWall),
                {-kWidth / 2 - 0.1f, kHeight / 2, (kBack + kFront) / 2});
    auto skirting = ToonMaterial::Plastic("Skirting", kSkirting, 0.2f);
    figure.Part("Skirting", PrimitiveMesh::RoundedBox({kWidth, 0.18f, 0.06f}, 0.02f), skirting, {0, 0.09f, kBack - 0.02f});
    figure.Part("Skirting", PrimitiveMesh::RoundedBox({0.06f, 0.18f, depth}, 0.02f), skirting,
                {-kWidth / 2 + 0.02f, 0.09f, (kBack + kFront) / 2});
}

void AddWindow(Figure& figure) {
    GameObject& window = figure.Part("Window", PrimitiveMesh::RoundedBox({1.6f, 1.4f, 0.06f}, 0.03f), Matte("Sky", kSky),
                                     {2.6f, 3.0f, kBack - 0.02f});
    auto frame = ToonMaterial::Plastic("Window frame", kFrame, 0.3f);
    for (float y : {-0.72f, 0.72f})
        figure.Part("Frame", PrimitiveMesh::RoundedBox({1.76f, 0.1f, 0.12f}, 0.04f), frame, {0, y, -0.03f}, {}, Vector3::one(), &window);
    for (float x : {-0.82f, 0.0f, 0.82f})
        figure.Part("Frame", PrimitiveMesh::RoundedBox({0.1f, 1.5f, 0.12f}, 0.04f), frame, {x, 0, -0.03f}, {}, Vector3::one(), &window);
    // A little cloud in the sky.
    auto cloud = ToonMaterial::Glow("Cloud", Color::white());
    for (const Vector3& puff : {Vector3(-0.45f, 0.2f, -0.02f), Vector3(-0.28f, 0.28f, -0.02f), Vector3(-0.12f, 0.2f, -0.02f)})
        figure.Part("Cloud", PrimitiveMesh::Sphere(0.13f), cloud, puff, {}, {1, 0.8f, 0.2f}, &window);
}

void AddFurnishings(Figure& figure) {
    figure.Part("Rug", PrimitiveMesh::Cylinder(1.9f, 0.04f, 0.02f), Matte("Rug", kRug), {0, 0.02f, 0.4f}, {}, {1, 1, 0.6f});
    figure.Part("Rug ring", PrimitiveMesh::Torus(1.55f, 0.04f), Matte("Rug ring", Color(0.98f, 0.98f, 0.9f, 1)),
                {0, 0.03f, 0.4f}, {}, {1, 0.4f, 0.6f});
    // A potted plant in the corner.
    figure.Part("Pot", PrimitiveMesh::Cylinder(0.3f, 0.5f, 0.06f), ToonMaterial::Plastic("Pot", Color(1.0f, 0.66f, 0.55f, 1)),
                {-3.1f, 0.25f, 2.2f});
    auto leaf = ToonMaterial::Plastic("Leaves", Color(0.52f, 0.84f, 0.55f, 1), 0.3f);
    for (const Vector3& at : {Vector3(-3.1f, 0.85f, 2.2f), Vector3(-2.9f, 1.15f, 2.25f), Vector3(-3.3f, 1.1f, 2.15f),
                              Vector3(-3.1f, 1.4f, 2.2f)})
        figure.Part("Leaf", PrimitiveMesh::Sphere(0.3f), leaf, at, {}, {1, 0.85f, 1});
    // A floor lamp on the right.
    auto lampPaint = ToonMaterial::Plastic("Lamp", Color(0.75f, 0.70f, 0.95f, 1), 0.5f);
    figure.Part("Lamp foot", PrimitiveMesh::Cylinder(0.3f, 0.08f, 0.03f), lampPaint, {3.2f, 0.04f, 1.6f});
    figure.Part("Lamp pole", PrimitiveMesh::Cylinder(0.04f, 2.2f, 0.02f), lampPaint, {3.2f, 1.1f, 1.6f});
    figure.Part("Lamp shade", PrimitiveMesh::Cone(0.45f, 0.7f), ToonMaterial::Glow("Shade", Color(1.0f, 0.94f, 0.75f, 1)),
                {3.2f, 2.3f, 1.6f}, {}, {1, 0.7f, 1});
}

} // namespace

GameObject& RoomTemplate::Build() {
    Figure figure("SetRoom_Pastel");
    AddShell(figure);
    AddWindow(figure);
    AddFurnishings(figure);
    return figure.root();
}

#include "content/templates/EggHolderTemplate.h"

#include <vector>

#include "content/look/ToonMaterial.h"
#include "content/meshes/LatheMesh.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/Figure.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Color kCupMint{0.62f, 0.90f, 0.82f, 1};
constexpr Color kRimLilac{0.80f, 0.70f, 1.0f, 1};

// Up the outside from the foot to the rim, then down the inside: a bowl with a wall to it.
std::vector<Vector2> CupProfile() {
    return {{0.0f, -0.86f},  {0.28f, -0.86f}, {0.30f, -0.83f}, {0.18f, -0.78f}, {0.14f, -0.72f}, {0.20f, -0.66f},
            {0.36f, -0.56f}, {0.45f, -0.45f}, {0.48f, -0.36f}, {0.45f, -0.36f}, {0.42f, -0.44f}, {0.30f, -0.58f},
            {0.0f, -0.64f}};
}

} // namespace

GameObject& EggHolderTemplate::Build() {
    Figure figure("EggHolderCup");
    figure.Part("Cup", LatheMesh::Build(CupProfile(), 48, "Egg cup"), ToonMaterial::Plastic("Egg cup", kCupMint, 0.5f), {});
    figure.Part("Rim", PrimitiveMesh::Torus(0.465f, 0.028f), ToonMaterial::Plastic("Egg cup rim", kRimLilac, 0.6f),
                {0, kRimY, 0});
    return figure.root();
}

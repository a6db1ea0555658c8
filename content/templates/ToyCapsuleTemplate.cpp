/*
 * Assembles the capsule from three parts about one origin: two lathed halves taken from a single
 * profile, and a torus covering the joint between them. The profile is split rather than lathed
 * whole so that `Build` can give each half its own plastic.
 */
#include "content/templates/ToyCapsuleTemplate.h"

#include "content/look/ToonMaterial.h"
#include "content/meshes/LatheMesh.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/Figure.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr Color kTop{0.78f, 0.70f, 1.0f, 1};
constexpr Color kBottom{1.0f, 0.55f, 0.45f, 1};
constexpr Color kSeam{1.0f, 1.0f, 1.0f, 1};

// One half of the capsule's profile, cut cleanly at the waist (y = 0) so the two colours meet
// in a straight line under the seam ring.
std::shared_ptr<engine::Mesh> Half(bool top, const char* name) {
    std::vector<engine::Vector2> half;
    // Both halves share this point. The strict tests below drop any profile point at y = 0, so it
    // is not doubled; it goes first for the top and last for the bottom to keep the points running
    // upward.
    const engine::Vector2 waist(ToyCapsuleTemplate::kRadius, 0);
    if (top) half.push_back(waist);
    for (engine::Vector2 point : LatheMesh::CapsuleProfile(ToyCapsuleTemplate::kRadius, ToyCapsuleTemplate::kHeight, 8))
        if (top ? point.y > 0 : point.y < 0) half.push_back(point);
    if (!top) half.push_back(waist);
    return LatheMesh::Build(half, 40, name);
}

} // namespace

GameObject& ToyCapsuleTemplate::Build() {
    Figure figure("ToyCapsule");
    auto top = ToonMaterial::Plastic("Capsule top", kTop, 0.85f);
    auto bottom = ToonMaterial::Plastic("Capsule bottom", kBottom, 0.6f);
    figure.Part("Capsule top", Half(true, "Capsule top"), top, {});
    figure.Part("Capsule bottom", Half(false, "Capsule bottom"), bottom, {});
    figure.Part("Seam", PrimitiveMesh::Torus(kRadius + 0.004f, 0.018f), ToonMaterial::Plastic("Capsule seam", kSeam, 0.5f), {});
    return figure.root();
}

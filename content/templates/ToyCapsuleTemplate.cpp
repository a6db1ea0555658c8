#include "content/templates/ToyCapsuleTemplate.h"

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/Figure.h"
#include "engine/render/MeshRenderer.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr Color kTop{0.78f, 0.70f, 1.0f, 1};
constexpr Color kBottom{1.0f, 0.55f, 0.45f, 1};
constexpr Color kSeam{1.0f, 1.0f, 1.0f, 1};

// The capsule split at its waist into two sub-meshes, top then bottom.
std::shared_ptr<engine::Mesh> TwoToneCapsule() {
    auto mesh = PrimitiveMesh::Capsule(ToyCapsuleTemplate::kRadius, ToyCapsuleTemplate::kHeight);
    std::vector<int> top, bottom;
    const std::vector<int>& all = mesh->triangles(0);
    for (size_t i = 0; i < all.size(); i += 3) {
        float y = mesh->vertices()[all[i]].y + mesh->vertices()[all[i + 1]].y + mesh->vertices()[all[i + 2]].y;
        std::vector<int>& half = y >= 0 ? top : bottom;
        half.insert(half.end(), {all[i], all[i + 1], all[i + 2]});
    }
    mesh->SetTriangles(top, 0);
    mesh->SetTriangles(bottom, 1);
    return mesh;
}

} // namespace

GameObject& ToyCapsuleTemplate::Build() {
    Figure figure("ToyCapsule");
    auto top = ToonMaterial::Plastic("Capsule top", kTop, 0.85f);
    auto bottom = ToonMaterial::Plastic("Capsule bottom", kBottom, 0.6f);
    GameObject& capsule = figure.Part("Capsule", TwoToneCapsule(), top, {});
    capsule.GetComponent<engine::MeshRenderer>()->SetSharedMaterials({top, bottom});
    figure.Part("Seam", PrimitiveMesh::Torus(kRadius + 0.004f, 0.018f), ToonMaterial::Plastic("Capsule seam", kSeam, 0.5f), {});
    return figure.root();
}

/*
 * Builds the object tree of a sticker being placed and hands its parts to the Sticker component on
 * the root. The preview quad and the decal projector are siblings under one scalable child, so
 * scaling or turning that child changes both alike.
 */
#include "content/templates/StickerTemplate.h"

#include <memory>
#include <vector>

#include "content/look/StickerMaterials.h"
#include "content/templates/SceneObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/MeshRenderer.h"
#include "game/phases/sticker/Sticker.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The quad in the projector's box: uv (0, 0) at its lower left seen from the viewer, as the
// projection maps the box, so picture and decal agree.
std::shared_ptr<engine::Mesh> PreviewQuad() {
    // One mesh is shared by all stickers, so it must not be edited for a single one.
    static const std::shared_ptr<engine::Mesh> quad = [] {
        constexpr float h = StickerTemplate::kHalfSize;
        auto mesh = std::make_shared<engine::Mesh>("Sticker Quad");
        // Corners go lower left, upper left, upper right, lower right. The UVs and the triangles
        // below rely on this order, and the winding is clockwise seen from -Z.
        mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
        mesh->SetNormals(std::vector<Vector3>(4, Vector3::back()));
        mesh->SetTangents(std::vector<engine::Vector4>(4, {1, 0, 0, 1}));
        mesh->SetUVs(0, std::vector<engine::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }();
    return quad;
}

} // namespace

GameObject& StickerTemplate::Build() {
    GameObject& root = GameObject::Create("Sticker");
    auto& sticker = root.AddComponent<Sticker>();
    GameObject& scalable = SceneObjects::Child(root.transform(), "Scalable");
    sticker.scaleablePoint = &scalable.transform();

    GameObject& quad = SceneObjects::Child(scalable.transform(), "Preview");
    quad.AddComponent<engine::MeshFilter>().SetSharedMesh(PreviewQuad());
    sticker.stickerMeshRenderer = &quad.AddComponent<engine::MeshRenderer>();
    sticker.stickerMeshRenderer->SetSharedMaterial(StickerMaterials::Preview());

    GameObject& projector = SceneObjects::Child(scalable.transform(), "Projector");
    // The quad's corners are already at 0.14, while the projector's box reaches from -1 to 1 and
    // gets that size from its scale; only the projector is scaled here.
    projector.transform().SetLocalScale(kProjectorScale);
    sticker.decalMesh = &projector.AddComponent<engine::DecalProjector>();
    sticker.decalMesh->SetMaterial(StickerMaterials::Decal());
    projector.SetActive(false);
    return root;
}

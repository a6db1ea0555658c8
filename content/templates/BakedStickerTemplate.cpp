#include "content/templates/BakedStickerTemplate.h"

#include "content/look/StickerMaterials.h"
#include "content/templates/SceneObjects.h"
#include "content/templates/StickerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/phases/sticker/BakedSticker.h"
#include "game/phases/sticker/Sticker.h"

using engine::GameObject;

namespace {

// The stored mesh lies on the toy's surface; lifted along its own normals a hair, so the toy
// beneath never shows through it, whichever way the toy is turned on its shelf.
std::shared_ptr<engine::Material> LiftedBaked() {
    std::shared_ptr<engine::Material> material = StickerMaterials::Baked();
    material->SetFloat(Sticker::kUseVertexOffset, 1);
    material->SetVector(Sticker::kVertexOffsetDirection, {1, 1, 1, 0});
    material->EnableKeyword(Sticker::kUseVertexOffsetKeyword);
    return material;
}

} // namespace

GameObject& BakedStickerTemplate::Build() {
    GameObject& root = GameObject::Create("BakedSticker");
    auto& baked = root.AddComponent<BakedSticker>();
    GameObject& scalable = SceneObjects::Child(root.transform(), "Scalable");
    baked.scalablePoint = &scalable.transform();
    GameObject& decal = SceneObjects::Child(scalable.transform(), "Decal");
    decal.transform().SetLocalScale(StickerTemplate::kProjectorScale);
    baked._meshFilter = &decal.AddComponent<engine::MeshFilter>();
    baked._meshRenderer = &decal.AddComponent<engine::MeshRenderer>();
    baked._meshRenderer->SetSharedMaterial(LiftedBaked());
    return root;
}

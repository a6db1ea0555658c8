/*
 * Rebuilds one stuck sticker from its saved record: first the pose, then the material's draw order
 * and picture, then the stored mesh, and last the flip-book values. The mesh decides whether the
 * renderer is on, so a failed load still leaves the rest set up.
 */
#include "game/phases/sticker/BakedSticker.h"

#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/phases/sticker/Sticker.h"
#include "game/phases/sticker/StickersMeshManager.h"

void BakedSticker::Create(int id, const PlayerData::SavedSticker& savedSticker,
                          const std::shared_ptr<engine::Sprite>& stickerSprite,
                          const std::shared_ptr<engine::Texture>& sdfTexture) {
    // The pose is local, so it counts from whatever parent this object has; under another parent
    // the same record lands elsewhere.
    transform().SetLocalPosition(savedSticker.localPosition);
    transform().SetLocalRotation(savedSticker.localRotation);
    transform().SetLocalScale(savedSticker.mainLocalScale);
    scalablePoint->SetLocalScale(savedSticker.localScale);
    scalablePoint->SetLocalRotation(engine::Quaternion::Euler(savedSticker.stickerAngleOffset));

    std::shared_ptr<engine::Material> material = _meshRenderer->material();
    // Each record gets its own queue step, so overlapping stickers keep their order: id 0 draws at
    // kDecalQueue and id 3 at three above it, over the earlier ones.
    material->SetRenderQueue(Sticker::kDecalQueue + id);
    material->SetTexture(Sticker::kBaseMap, stickerSprite ? stickerSprite->texture() : nullptr);
    std::shared_ptr<engine::Mesh> mesh = StickersMeshManager::GetMesh(savedSticker.stickerMeshIndex);
    // The store reads a file that is no sticker mesh at all as none without a word.
    if (!mesh)
        engine::Log::Error(engine::Format("[BakedSticker] {0} on {1} (shelf {2}): sticker mesh {3} is missing or unreadable; "
                                          "the sticker shows nothing",
                                          savedSticker.stickerName, savedSticker.modelName, savedSticker.shelfId,
                                          savedSticker.stickerMeshIndex));
    _meshFilter->SetSharedMesh(mesh);
    // Set both ways, so a later Create with a readable mesh turns the renderer on again.
    _meshRenderer->SetEnabled(mesh != nullptr);
    material->SetFloat(Sticker::kColumnsX, savedSticker.flipBookScale.x);
    material->SetFloat(Sticker::kRowsY, savedSticker.flipBookScale.y);
    material->SetFloat(Sticker::kSpeed, savedSticker.flipBookSpeed);
    material->SetFloat(Sticker::kTextureScale, savedSticker.flipBookTextureScale);
    if (sdfTexture) material->SetTexture(Sticker::kSDFMap, sdfTexture);
}

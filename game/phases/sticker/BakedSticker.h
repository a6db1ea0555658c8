#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PlayerData.h"

namespace engine {
class Sprite;
class Texture;
class Transform;
} // namespace engine

// A saved sticker shown again on a toy outside the sticker step: the stored projected mesh of
// one record, with the sticker's picture and flip-book values, posed as it was stuck.
class BakedSticker : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::Transform> scalablePoint;

    // `id` is the record's place among its toy's records; `sdfTexture` is null for a sticker
    // without a glitter map. A record whose mesh the store does not hold shows nothing and says so.
    void Create(int id, const PlayerData::SavedSticker& savedSticker,
                const std::shared_ptr<engine::Sprite>& stickerSprite, const std::shared_ptr<engine::Texture>& sdfTexture);
};

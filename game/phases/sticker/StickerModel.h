#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/phases/assembly/StickerSetData.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class MeshFilter;
class MeshCollider;
class Transform;
} // namespace engine

// What a toy brings to the sticker step: its sticker set, the surfaces stickers go on, the
// idle animation and the planes that step hides.
class StickerModel : public engine::Behaviour {
public:
    static constexpr float kAnimationSpeedDuration = 0.2f;

    std::shared_ptr<::StickerSetData> stickerSetData;
    std::vector<engine::Ref<engine::MeshCollider>> colliders;
    engine::Ref<engine::Animator> projectionAnimator;
    std::vector<engine::Ref<engine::GameObject>> hidePlanes;

    const std::shared_ptr<::StickerSetData>& StickerSetData() const { return stickerSetData; }
    // Where stuck stickers are parented; null without an animated body.
    engine::Transform* ProjectionBody() const;

    // Rays must hit the true surface, not a hull.
    void Initialize();
    void Complete();
    void StopAnimation();
    void UnStopAnimation();
    // Gathers every mesh collider and the first animator below the toy.
    void PopulateLinks();

    // The body's own surfaces beside its parts (colliders on objects of no part) take rays only
    // in the sticker step: the other steps' rays, cast over the toy, must pass through them.
    void SetBodySurfacesActive(bool active);
    // One of `colliders`, a part's or the body's.
    bool IsSurface(const engine::Collider& collider) const;
    // The meshes of the body's surfaces, in collider order.
    std::vector<engine::Ref<engine::MeshFilter>> BodySurfaceMeshes() const;
};

#include "game/phases/sticker/StickerModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Animator.h"
#include "game/phases/assembly/AnimatorSpeedTween.h"

engine::Transform* StickerModel::ProjectionBody() const {
    if (!projectionAnimator || projectionAnimator->transform().childCount() == 0) return nullptr;
    return projectionAnimator->transform().GetChild(0);
}

void StickerModel::Initialize() {
    for (const auto& collider : colliders)
        if (collider) collider->SetConvex(false);
    for (const auto& plane : hidePlanes)
        if (plane) plane->SetActive(false);
}

void StickerModel::Complete() {
    if (projectionAnimator) projectionAnimator->SetTrigger("complete");
}

void StickerModel::StopAnimation() {
    if (projectionAnimator) TweenAnimatorSpeed(*projectionAnimator, 0.0f, kAnimationSpeedDuration);
}

void StickerModel::UnStopAnimation() {
    if (projectionAnimator) TweenAnimatorSpeed(*projectionAnimator, 1.0f, kAnimationSpeedDuration);
}

void StickerModel::PopulateLinks() {
    colliders.clear();
    for (engine::MeshCollider* collider : GetComponentsInChildren<engine::MeshCollider>(true))
        colliders.emplace_back(collider);
    projectionAnimator = GetComponentInChildren<engine::Animator>(true);
}

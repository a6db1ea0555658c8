/*
 * Gives the sticker step access to a toy's surfaces and animator. PopulateLinks fills the collider
 * list that the surface methods share, and a LinkModelPart on a collider's object decides whether
 * it belongs to a part or to the body.
 */
#include "game/phases/sticker/StickerModel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshFilter.h"
#include "game/phases/assembly/AnimatorSpeedTween.h"
#include "game/phases/assembly/LinkModelPart.h"

namespace {

bool OfAPart(const engine::MeshCollider& collider) { return collider.GetComponent<LinkModelPart>() != nullptr; }

} // namespace

// The first child under the animator. On null, Sticker::Stick leaves the sticker under its current
// parent and still saves it.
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

// Eases the speed to 0 over 0.2 s. StickerPhase calls this on a pick and UnStopAnimation on
// release, so the toy holds still while a sticker is aimed.
void StickerModel::StopAnimation() {
    if (projectionAnimator) TweenAnimatorSpeed(*projectionAnimator, 0.0f, kAnimationSpeedDuration);
}

void StickerModel::UnStopAnimation() {
    if (projectionAnimator) TweenAnimatorSpeed(*projectionAnimator, 1.0f, kAnimationSpeedDuration);
}

void StickerModel::PopulateLinks() {
    // Emptied first, so repeated calls do not list a collider twice.
    colliders.clear();
    for (engine::MeshCollider* collider : GetComponentsInChildren<engine::MeshCollider>(true))
        colliders.emplace_back(collider);
    projectionAnimator = GetComponentInChildren<engine::Animator>(true);
}

// Leaves the colliders of parts untouched. StickerPhase switches the body on in Initialize and off
// in End.
void StickerModel::SetBodySurfacesActive(bool active) {
    for (const auto& collider : colliders)
        if (collider && !OfAPart(*collider)) collider->SetEnabled(active);
}

bool StickerModel::IsSurface(const engine::Collider& collider) const {
    return std::any_of(colliders.begin(), colliders.end(), [&](const auto& own) { return own.get() == &collider; });
}

std::vector<engine::Ref<engine::MeshFilter>> StickerModel::BodySurfaceMeshes() const {
    std::vector<engine::Ref<engine::MeshFilter>> meshes;
    for (const auto& collider : colliders)
        if (collider && !OfAPart(*collider))
            if (auto* filter = collider->GetComponent<engine::MeshFilter>()) meshes.emplace_back(filter);
    return meshes;
}

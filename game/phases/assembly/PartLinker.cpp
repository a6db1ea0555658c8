/*
 * Turns pointer input into gripping, dragging and releasing one loose part. OnUpdate idles until
 * Initialize has given it a toy. GripPart then fills partInGrip, activeLinkPair and
 * partInGripProjection, Drag reads the part and its slot on each frame the button is held, and
 * Release empties all three. Casts use gripMask to find a part and rayMoveMask to move it.
 */
#include "game/phases/assembly/PartLinker.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/Eye.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkModelPartProjection.h"

namespace {

// Empty both when there is no main camera and when the ray meets nothing in the mask, so callers
// handle the two alike.
std::optional<engine::RaycastHit> PointerHit(uint32_t mask) {
    engine::Camera* camera = Eye::Instance()->MainCamera();
    if (!camera) return std::nullopt;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit,
                                  engine::Physics::UnlimitedDistance, mask))
        return std::nullopt;
    return hit;
}

// The middle of what is drawn, which can lie away from the part's pivot; without a renderer the
// pivot has to do.
engine::Vector3 CentreOf(const LinkModelPart& part) {
    return part.Renderer() ? part.Renderer()->bounds().center : part.transform().position();
}

} // namespace

void PartLinker::Initialize(LinkModel& toy) {
    linkModel = &toy;
    modelParts = toy.UseableParts();
}

void PartLinker::OnUpdate() {
    if (!linkModel) return;
    // Press is handled before release, so a press and release reported in the same frame still
    // grip and let go.
    if (engine::Input::GetMouseButtonDown(0)) TryGrip();
    if (engine::Input::GetMouseButton(0) && partInGrip) Drag();
    if (engine::Input::GetMouseButtonUp(0)) Release();
}

void PartLinker::TryGrip() {
    std::optional<engine::RaycastHit> hit = PointerHit(gripMask);
    if (!hit) return;
    lastTouch = hit->point;
    // The ray gives only a touch point. The part is looked for around it, so a near miss within
    // gripRadius still grips.
    LinkModelPart* part = NearestPart(hit->point);
    // A part already in its slot, or waiting at its socket, is not taken back out; nor is one
    // behind it taken instead.
    if (!part || part->IsInAim()) return;
    GripPart(*part);
}

LinkModelPart* PartLinker::NearestPart(engine::Vector3 point) const {
    LinkModelPart* nearest = nullptr;
    float nearestDistance = 0;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(point, gripRadius)) {
        auto* part = collider->gameObject().GetComponent<LinkModelPart>();
        if (!part) continue;
        const float distance = engine::Vector3::Distance(CentreOf(*part), point);
        // On a tie the first one found stays: with centres at 0.2, 0.1 and 0.1 the second is
        // returned.
        if (nearest && distance >= nearestDistance) continue;
        nearest = part;
        nearestDistance = distance;
    }
    return nearest;
}

void PartLinker::GripPart(LinkModelPart& part) {
    const LinkPair* pair = linkModel->GetModelPartPair(part);
    // Leaves before any state changes, so a part without a slot never becomes the held one.
    if (!pair || !pair->correctProjection) return;
    partInGrip = &part;
    activeLinkPair = *pair;
    partInGripProjection = pair->correctProjection;
    partInGripProjection->Show();
    partInGripProjection->Highlight(true);
    part.UpdateRotation(partInGripProjection->transform().rotation());
    part.Grip();
    SetLoosePartsIgnoreRaycast(true);
    OnGrip.Raise();
}

void PartLinker::Drag() {
    LinkModelPart* part = partInGrip.get();
    LinkModelPartProjection* slot = partInGripProjection.get();
    if (!part || !slot) return;
    std::optional<engine::RaycastHit> hit = PointerHit(rayMoveMask);
    if (!hit) return;
    const engine::Vector3 target = hit->point + gripOffset;
    // Both must be close: once the finger leaves the range the part is pulled out again, even
    // though it still sits at the slot.
    if (slot->IsPartInMagniteRange(*part) && slot->IsPointInMagniteRange(target)) {
        // Called on entering the range only, so holding still does not start the move again each
        // frame.
        if (!part->IsInAim()) part->InstallToAim(kAimDuration);
        return;
    }
    if (slot->IsHided()) {
        slot->Show();
        slot->Highlight(true);
    }
    if (part->IsInAim()) {
        engine::Log::Info("unAim");
        part->UnAim();
    }
    part->UpdateGripPosition(target);
}

void PartLinker::Release() {
    // Forgotten first: an ungrip listener may press again or end the phase.
    engine::Ref<LinkModelPart> part = std::move(partInGrip);
    engine::Ref<LinkModelPartProjection> slot = std::move(partInGripProjection);
    partInGrip = nullptr;
    partInGripProjection = nullptr;
    activeLinkPair = {};
    if (part) {
        // The connection is tested before UnGrip, and only a part that passes joins the toy's
        // installed list.
        if (part->CheckForConnect() && linkModel) linkModel->InstalledParts().emplace_back(part);
        part->UnGrip();
        // Dropped away from its slot, the part goes back to the local zero of its parent.
        if (!part->IsInAim()) part->ReturnToLocalZeroPosition();
        if (slot) slot->UnHightlight();
        OnUngrip.Raise();
    }
    SetLoosePartsIgnoreRaycast(false);
}

void PartLinker::SetLoosePartsIgnoreRaycast(bool ignore) {
    for (const auto& part : modelParts) {
        if (!part || part->IsInAim()) continue;
        if (ignore) part->IgnoreRaycast();
        else part->UseRaycast();
    }
}

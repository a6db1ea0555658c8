/*
 * Turns pointer input into calls on the gripped toy. The frame update starts and ends a grip,
 * while the physics step moves the toy and records in magniteSpot the place that caught it.
 * Release reads that spot to choose between landing and going back.
 */
#include "game/phases/location/ObjectDragger.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/Eye.h"
#include "game/core/RayCaster.h"
#include "game/phases/location/LocationModel.h"
#include "game/phases/location/LocationSpot.h"

void ObjectDragger::OnCreate() { mainCamera = Eye::Instance()->MainCamera(); }

void ObjectDragger::OnUpdate() {
    if (isCompleted) return;
    if (engine::Input::GetMouseButtonDown(0)) TryGrip();
    if (engine::Input::GetMouseButtonUp(0) && modelInGripp) Release();
}

void ObjectDragger::OnFixedUpdate() {
    // The button is checked as well because modelInGripp is cleared only in the frame update, so a
    // physics step can still find a gripped toy after the button went up.
    if (isCompleted || !modelInGripp || !engine::Input::GetMouseButton(0)) return;
    Drag();
}

void ObjectDragger::TryGrip() {
    LocationModel* toy = nullptr;
    if (!RayCaster::IsRaycastHitOverTheObject<LocationModel>(gripMask, toy)) {
        modelInGripp = {};
        return;
    }
    // A landing toy finishes its landing first.
    if (toy->IsMagnitingToLink()) return;
    modelInGripp = toy;
    toy->Grip();
}

void ObjectDragger::Release() {
    LocationModel& toy = *modelInGripp;
    // The toy's reference is taken before this, since a cleared Ref has nothing left to
    // dereference.
    modelInGripp = {};
    if (magniteSpot) toy.MagniteToLink(*magniteSpot);
    else toy.ReturnToStartTransform();
    toy.UnGrip();
}

void ObjectDragger::Drag() {
    if (!mainCamera) mainCamera = Eye::Instance()->MainCamera();
    if (!mainCamera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(mainCamera->ScreenPointToRay(engine::Input::mousePosition()), hit)) return;
    const engine::Vector3 target = hit.point + gripOffset;
    if (LocationSpot* spot = FreeSpotAround(target)) {
        wasInMagnite = true;
        modelInGripp->MagniteToAim(*spot);
        magniteSpot = spot;
        return;
    }
    if (wasInMagnite) {
        magniteSpot = {};
        wasInMagnite = false;
        modelInGripp->UnMagnite();
    }
    if (modelInGripp) modelInGripp->UpdateGripPosition(target);
}

LocationSpot* ObjectDragger::FreeSpotAround(engine::Vector3 target) const {
    for (const auto& spot : locationSpots) {
        if (!spot || spot->IsUsed()) continue;
        // The bound is inclusive and list order beats nearness: with radius 0.5, a first spot 0.4
        // away wins over a second 0.1 away.
        if (engine::Vector3::Distance(spot->MagniteCenter().position(), target) <= spot->MagniteRadius()) return spot.get();
    }
    return nullptr;
}

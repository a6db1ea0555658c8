/*
 * Finds the object under the pointer with one physics ray from the main camera, for the typed
 * lookups in the header.
 */
#include "game/core/RayCaster.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Eye.h"

engine::GameObject* RayCaster::ObjectUnderPointer(uint32_t layerMask) {
    engine::Vector3 pointer = engine::Input::mousePosition();
    // The edges count as inside: at width 1080, x 1080 still casts and 1081 does not.
    if (pointer.x < 0 || pointer.x > engine::Screen::width() || pointer.y < 0 || pointer.y > engine::Screen::height())
        return nullptr;
    engine::Camera* camera = Eye::Instance()->MainCamera();
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit, engine::Mathf::Infinity, layerMask,
                                  engine::QueryTriggerInteraction::Ignore))
        return nullptr;
    return &hit.collider->gameObject();
}

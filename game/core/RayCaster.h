#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

// Picking: which object of a kind lies under the pointer.
class RayCaster {
public:
    // Casts from the main camera through the primary pointer, against every layer when no mask
    // is given ("Ignore Raycast" included) and past trigger colliders. True when the object hit
    // itself carries a T, which `hitObject` then holds; a T on its parent or children does not
    // count. A pointer off the screen casts nothing.
    template <typename T>
    static bool IsRaycastHitOverTheObject(std::optional<uint32_t> layerMask, T*& hitObject) {
        hitObject = nullptr;
        if (engine::GameObject* hit = ObjectUnderPointer(layerMask.value_or(engine::Physics::AllLayers)))
            hitObject = hit->GetComponent<T>();
        return hitObject != nullptr;
    }
    template <typename T>
    static bool IsRaycastHitOverTheObject(T*& hitObject) {
        return IsRaycastHitOverTheObject<T>(std::nullopt, hitObject);
    }

private:
    // The object of the nearest collider under the primary pointer, or null.
    static engine::GameObject* ObjectUnderPointer(uint32_t layerMask);
};

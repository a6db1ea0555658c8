#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

// The room step's template, off to the side of the earlier steps so a room left standing after
// its level stays out of their view: the room's show point, its spawn point further right so it
// slides in, a small pedestal before it for the toy, the room rows, the dragger and the effects.
class LocationPhaseTemplate {
public:
    static constexpr engine::Vector3 kShowSpot{7, 0, 0.6f};
    static constexpr engine::Vector3 kSpawnSpot{kShowSpot.x + 6, 0, kShowSpot.z};
    // The toy's feet on the pedestal, before the room's front edge.
    static constexpr engine::Vector3 kModelSpot{kShowSpot.x, 0.26f, kShowSpot.z - 1.9f};
    // The view, from the show point.
    static constexpr engine::Vector3 kViewOffset{0, 4.3f, -6.9f};
    static constexpr engine::Vector3 kViewTargetOffset{-0.05f, 0.2f, -0.2f};
    static constexpr float kViewFieldOfView = 48;

    // Makes the step's shapes and sprites and every room's shapes, for a thread beside the frames,
    // so the frame the step starts makes only objects.
    static void PrepareAhead();
    static engine::GameObject& Build();
};

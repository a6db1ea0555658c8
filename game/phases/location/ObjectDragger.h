#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}
class LocationModel;
class LocationSpot;

// The room step's touch: grips the toy in the frame update, drags it and draws it to the first
// free place in the physics steps, and on release lands it there or sends it back.
class ObjectDragger : public engine::Behaviour {
public:
    uint32_t gripMask = 0;
    engine::Vector3 gripOffset;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<LocationModel> modelInGripp;
    std::vector<engine::Ref<LocationSpot>> locationSpots;
    bool wasInMagnite = false;
    engine::Ref<LocationSpot> magniteSpot;
    bool isCompleted = false;

    void InitializeSpots(const std::vector<engine::Ref<LocationSpot>>& spots) { locationSpots = spots; }
    // Input ends for good.
    void Complete() { isCompleted = true; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    void TryGrip();
    void Release();
    void Drag();
    // The first free place whose magnet sphere holds `target`, or null.
    LocationSpot* FreeSpotAround(engine::Vector3 target) const;
};

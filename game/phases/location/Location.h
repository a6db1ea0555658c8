#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/ModelSetType.h"
#include "game/phases/location/LocationStyle.h"
#include "game/phases/location/LocationView.h"

namespace engine {
class Renderer;
}
class LocationModel;
class LocationSpot;

// A themed room: its looks and its numbered places for toys.
class Location : public engine::Behaviour {
public:
    std::vector<LocationView> locationViews;
    std::vector<engine::Ref<LocationSpot>> locationSpots;
    ModelSetType setType = Monsters;
    std::vector<engine::Ref<LocationModel>> modelsInLocation;
    std::vector<engine::Ref<engine::Renderer>> renderers;

    const std::vector<engine::Ref<LocationSpot>>& LocationSpots() const { return locationSpots; }
    std::vector<engine::Ref<LocationModel>>& ModelsInLocation() { return modelsInLocation; }

    // Numbers the active places from 0 in hierarchy order.
    void Initialize(ModelSetType type);
    // Puts each toy on its saved place at once; null places nothing.
    void InitializeSavedModels(const std::vector<LocationModel*>* models);
    void SetViewAs(LocationStyle style);
    void DisableShadows();
    void HideSpots();

protected:
    void OnCreate() override;
};

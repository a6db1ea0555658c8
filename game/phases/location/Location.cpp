/*
 * Numbers a room's places, puts saved toys back on them and switches the room's looks, shadows and
 * places. A toy's saved number is an index into locationSpots, so Initialize must run before
 * InitializeSavedModels.
 */
#include "game/phases/location/Location.h"

#include "engine/core/GameObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "game/phases/location/LocationModel.h"
#include "game/phases/location/LocationSpot.h"

void Location::OnCreate() {
    renderers.clear();
    // Inactive renderers are taken too. The list is made once, so DisableShadows does not reach
    // anything added to the room later.
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) renderers.emplace_back(renderer);
}

void Location::Initialize(ModelSetType type) {
    setType = type;
    locationSpots.clear();
    for (LocationSpot* spot : GetComponentsInChildren<LocationSpot>()) {
        // The size before the push is the new index, so number and index always agree.
        spot->Initialize(static_cast<int>(locationSpots.size()));
        locationSpots.emplace_back(spot);
    }
}

void Location::InitializeSavedModels(const std::vector<LocationModel*>* models) {
    if (!models) return;
    for (LocationModel* model : *models) {
        if (!model) continue;
        const int number = model->SpotNumber();
        // With three places, 0 to 2 are accepted; -1 or 3 is logged and skipped, and the remaining
        // toys are still placed.
        if (number < 0 || number >= static_cast<int>(locationSpots.size())) {
            engine::Log::Error(engine::Format("{0}: the saved toy {1} has place {2}, but the room has {3} places; it is left out",
                                              gameObject().name(), model->gameObject().name(), number,
                                              locationSpots.size()));
            continue;
        }
        model->InitializeOnSpot(*locationSpots[static_cast<size_t>(number)]);
        modelsInLocation.emplace_back(model);
    }
}

void Location::SetViewAs(LocationStyle style) {
    for (const LocationView& view : locationViews) {
        if (view.locationStyle == style) view.Show();
        else view.Hide();
    }
}

void Location::DisableShadows() {
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetShadowCastingMode(engine::ShadowCastingMode::Off);
}

void Location::HideSpots() {
    for (const auto& spot : locationSpots)
        if (spot) spot->gameObject().SetActive(false);
}

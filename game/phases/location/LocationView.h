#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/phases/location/LocationStyle.h"

// One look of a room: the objects shown for it.
struct LocationView {
    LocationStyle locationStyle = LocationStyle::Phase;
    std::vector<engine::Ref<engine::GameObject>> viewObjects;

    void Show() const;
    void Hide() const;
};

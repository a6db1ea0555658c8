#pragma once

#include "engine/core/Behaviour.h"

// Where the toy was put in the room of the location step; the location phase sets it when the
// toy is placed.
class LocationModel : public engine::Behaviour {
public:
    int SpotNumber() const { return spotNumber; }
    void PutInSpot(int spot) { spotNumber = spot; }

private:
    int spotNumber = 0;
};

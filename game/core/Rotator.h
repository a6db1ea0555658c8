#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Turns its object about its own axes by `vector` × `speed` degrees every frame: a step per
// frame, not per second.
class Rotator : public engine::Behaviour {
public:
    engine::Vector3 vector;
    float speed = 0;

protected:
    void OnUpdate() override { transform().Rotate(vector * speed); }
};

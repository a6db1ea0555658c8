#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

// The reference view a step's camera flies to, framing an egg in portrait: in front of it, a
// little above, far enough that the egg and its cup fill about half the width. The steps of a
// level share it, so the camera hardly moves from one to the next.
class PhaseViewTemplate {
public:
    // A child "PhaseView" of `phase`, framing the egg centred at `eggCentre` (in `phase`'s space).
    static engine::Camera& Add(engine::Transform& phase, engine::Vector3 eggCentre);
};

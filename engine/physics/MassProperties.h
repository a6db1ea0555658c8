#pragma once

#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btCollisionShape;

namespace engine {

// A solid shape of a body, placed in the body object's rotated frame.
struct MassPart {
    const btCollisionShape* shape;
    Vector3 position;
    Quaternion rotation;
    bool convex;
};

// Centre of mass and inertia per unit of mass (about the body object's axes) of a set of parts,
// each weighing as much as the volume of its bounding box. None for no parts.
struct MassProperties {
    Vector3 centerOfMass;
    Vector3 unitInertia;

    static std::optional<MassProperties> Of(const std::vector<MassPart>& parts);
};

} // namespace engine

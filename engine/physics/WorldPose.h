#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// A transform's world position, rotation and (lossy) scale, found in one walk up the parents.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();

    static WorldPose Of(const Transform& transform);
    // The world position of a point given in this pose's local (scaled) space.
    Vector3 TransformPoint(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Bit-exact: any change at all is a move to mirror.
    bool SameAs(const WorldPose& other) const;
};

} // namespace engine

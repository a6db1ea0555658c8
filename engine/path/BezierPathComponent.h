#pragma once

#include "engine/core/Component.h"
#include "engine/math/BezierPath.h"

namespace engine {

// A Bezier path placed in an object's hierarchy: points and facings in world space at a
// distance along it, looping at its end unless told otherwise. Distances are measured in the
// path's own space.
class BezierPathComponent : public Component {
public:
    // A path whose controls could not be used is logged with this object's name.
    void SetPath(BezierPath path);
    const BezierPath& path() const { return path_; }
    float length() const { return path_.length(); }

    Vector3 GetPointAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    Vector3 GetDirectionAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    Quaternion GetRotationAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;

private:
    BezierPath path_;
};

} // namespace engine

/*
 * Looks up points and directions on a path in its own space, then carries them into world space
 * through the object's transform.
 */
#include "engine/path/BezierPathComponent.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {

void BezierPathComponent::SetPath(BezierPath path) {
    // Must come before the move below, which empties the argument. A path with a problem is still
    // stored.
    if (!path.problem().empty()) Log::Error("[BezierPath] on '" + name() + "': " + path.problem());
    path_ = std::move(path);
}

Vector3 BezierPathComponent::GetPointAtDistance(float distance, EndOfPath end) const {
    return transform().TransformPoint(path_.GetPointAtDistance(distance, end));
}

Vector3 BezierPathComponent::GetDirectionAtDistance(float distance, EndOfPath end) const {
    return transform().TransformDirection(path_.GetDirectionAtDistance(distance, end));
}

Quaternion BezierPathComponent::GetRotationAtDistance(float distance, EndOfPath end) const {
    // The object's own up, so facings tilt with it.
    Vector3 up = transform().TransformDirection(Vector3::up());
    return Quaternion::LookRotation(GetDirectionAtDistance(distance, end), up);
}

} // namespace engine

/*
 * Composes a transform's world pose from its chain of parents, maps world points back into it, and
 * compares poses exactly.
 */
#include "engine/physics/WorldPose.h"

#include "engine/core/Transform.h"

namespace engine {
namespace {

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

} // namespace

// Recurses to the root, then combines on the way back. A parent at x 10 with scale 2 and no
// rotation puts a child at local x 3 at 16.
WorldPose WorldPose::Of(const Transform& transform) {
    const Transform* parent = transform.parent();
    if (!parent) return {transform.localPosition(), transform.localRotation(), transform.localScale()};
    WorldPose up = Of(*parent);
    return {up.TransformPoint(transform.localPosition()), up.rotation * transform.localRotation(),
            Vector3::Scale(up.scale, transform.localScale())};
}

Vector3 WorldPose::InverseTransformPoint(Vector3 world) const {
    Vector3 local = Quaternion::Inverse(rotation) * (world - position);
    // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
    auto divide = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {divide(local.x, scale.x), divide(local.y, scale.y), divide(local.z, scale.z)};
}

bool WorldPose::SameAs(const WorldPose& other) const {
    return Same(position, other.position) && Same(rotation, other.rotation) && Same(scale, other.scale);
}

} // namespace engine

/*
 * Holds the stateless arithmetic of the drag tools: each function takes the current pose and
 * settings and returns the next one, and the caller applies it. A drag goes through DragStep, a
 * tap through TapTarget and then TapStep. After either, PositionFromLimits gives the place from
 * which HeadOffset and BodyTilt derive the pose. Only TapTarget reaches outside its arguments, for
 * the main camera and a physics ray.
 */
#include "game/phases/crash/ToolMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/Eye.h"
#include "game/core/MathfUtility.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Remapped onto -1..1; a zero-width range would divide by zero and spread NaN into the spin.
float AxisPosition(float value, float min, float max) {
    return min == max ? 0.0f : MathfUtility::Remap(value, min, max, -1, 1);
}

} // namespace

Vector3 ToolMovement::DragStep(Vector3 localPosition, Vector2 screenDelta, const ToolLimits& limits, float followSmooth,
                               float deltaTime) {
    // The target is clamped, not the result, so a tool standing outside the limits eases back in.
    // At x = 1.9 with border 2, a delta of 50 px asks for 2.4 and gets 2; with followSmooth 25 and
    // a step of 0.02 s, k is 0.5 and x becomes 1.95.
    Vector3 target{engine::Mathf::Clamp(localPosition.x + screenDelta.x / 100, -limits.xBorder, limits.xBorder),
                   engine::Mathf::Clamp(localPosition.y + screenDelta.y / 100, limits.minYBorder, limits.maxYBorder),
                   limits.clampZPosition ? clampedZ : localPosition.z};
    float k = engine::Mathf::Clamp01(followSmooth * deltaTime);
    return localPosition + (target - localPosition) * k;
}

Vector2 ToolMovement::PositionFromLimits(Vector3 localPosition, const ToolLimits& limits) {
    return {AxisPosition(localPosition.x, -limits.xBorder, limits.xBorder),
            AxisPosition(localPosition.y, limits.minYBorder, limits.maxYBorder)};
}

std::optional<Vector3> ToolMovement::TapTarget(Vector3 touchPos, Vector3 chocolateCenter, uint32_t hitMask,
                                               bool ignoreZDifference, float outset,
                                               const engine::Transform* toolParent) {
    engine::Camera* camera = Eye::Instance()->MainCamera();
    if (!camera) return std::nullopt;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(touchPos), hit, engine::Physics::UnlimitedDistance, hitMask))
        return std::nullopt;
    // Smaller z counts as nearer: with the centre at z = 5, a hit at 4.5 passes and one at exactly
    // 5 is refused.
    if (!ignoreZDifference && !(chocolateCenter.z - hit.point.z > 0)) return std::nullopt;
    // Continuing that example, a hit straight in front at 4.5 with an outset of 0.1 gives z = 4.4,
    // just off the surface.
    Vector3 world = hit.point + (hit.point - chocolateCenter).normalized() * outset;
    // Without a parent, local and world space are the same.
    return toolParent ? toolParent->InverseTransformPoint(world) : world;
}

Vector3 ToolMovement::TapStep(Vector3 start, Vector3 target, float t, bool clampZPosition) {
    t = engine::Mathf::Clamp01(t);
    // A fixed depth applies from the first step, whereas DragStep eases toward it.
    return {engine::Mathf::Lerp(start.x, target.x, t), engine::Mathf::Lerp(start.y, target.y, t),
            clampZPosition ? clampedZ : engine::Mathf::Lerp(start.z, target.z, t)};
}

float ToolMovement::HeadOffset(Vector2 positionFromLimits, const engine::AnimationCurve& yCurve, float yScale,
                               const engine::AnimationCurve& zCurve, float zScale) {
    // Both terms move the head in depth: yCurve is read at the vertical place and zCurve at the
    // horizontal one. Place (-0.5, 0.25) reads them at 0.25 and 0.5, so left and right act alike.
    return yCurve.Evaluate(std::abs(positionFromLimits.y)) * yScale +
           zCurve.Evaluate(std::abs(positionFromLimits.x)) * zScale;
}

Vector3 ToolMovement::HeadStep(Vector3 headLocal, float offset, float deltaTime) {
    // Also pulls x and y back to 0. A frame of 0.02 s covers a fifth of the remaining way; from
    // 0.1 s on the head arrives at once.
    return Vector3::Lerp(headLocal, {0, 0, offset}, engine::Mathf::Clamp01(deltaTime * 10));
}

engine::Quaternion ToolMovement::BodyTilt(engine::Quaternion current, engine::Quaternion original,
                                          engine::Quaternion tilted, const engine::AnimationCurve& curve, float step,
                                          bool additionSmooth, float deltaTime) {
    // The sign of `step` reaches the curve, so the curve decides whether the two sides tilt
    // differently.
    engine::Quaternion target = engine::Quaternion::Lerp(original, tilted, curve.Evaluate(step));
    if (!additionSmooth) return target;
    // A frame of 0.02 s turns a tenth of the remaining way; the cap at 1 keeps a long frame from
    // overshooting.
    return engine::Quaternion::Slerp(current, target, std::min(1.0f, deltaTime * 5));
}

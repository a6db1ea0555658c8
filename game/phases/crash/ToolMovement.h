#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// The rectangle a drag tool (hammer, hoover, hose, hose cleaner) moves in, in its parent's space.
struct ToolLimits {
    float xBorder = 2;
    float minYBorder = 0;
    float maxYBorder = 0;
    // Fixed depth: local z stays at `clampedZ`.
    bool clampZPosition = false;
};

// The movement the drag tools share: the follow of a drag, their place within the limits and
// the target and steps of a tap.
class ToolMovement {
public:
    static constexpr float clampedZ = 0.5f;

    // One drag event: the local position after following the point moved by the screen delta
    // (100 px a unit), clamped to the limits, at the rate clamp01(followSmooth × deltaTime).
    static engine::Vector3 DragStep(engine::Vector3 localPosition, engine::Vector2 screenDelta, const ToolLimits& limits,
                                    float followSmooth, float deltaTime);
    // -1..1 per axis across the limits, unclamped; an axis of zero width gives 0.
    static engine::Vector2 PositionFromLimits(engine::Vector3 localPosition, const ToolLimits& limits);
    // The tap's target in `toolParent`'s space: the point of the shell under `touchPos` (seen
    // from the main camera, against `hitMask`) pushed `outset` away from the centre. None when
    // nothing is hit, or, unless `ignoreZDifference`, when the hit is not nearer than the centre.
    static std::optional<engine::Vector3> TapTarget(engine::Vector3 touchPos, engine::Vector3 chocolateCenter,
                                                    uint32_t hitMask, bool ignoreZDifference, float outset,
                                                    const engine::Transform* toolParent);
    // The local position at fraction t of a tap's way out from `start` to `target`.
    static engine::Vector3 TapStep(engine::Vector3 start, engine::Vector3 target, float t, bool clampZPosition);

    // The head's depth offset by the place within the limits (absolute per axis).
    static float HeadOffset(engine::Vector2 positionFromLimits, const engine::AnimationCurve& yCurve, float yScale,
                            const engine::AnimationCurve& zCurve, float zScale);
    // One frame of the head sliding toward (0, 0, offset).
    static engine::Vector3 HeadStep(engine::Vector3 headLocal, float offset, float deltaTime);
    // The body's local rotation after a frame of tilting to horizontal place `step`, between the
    // original rotation and the most tilted one: at once, or smoothed at 5 a second.
    static engine::Quaternion BodyTilt(engine::Quaternion current, engine::Quaternion original,
                                       engine::Quaternion tilted, const engine::AnimationCurve& curve, float step,
                                       bool additionSmooth, float deltaTime);
};

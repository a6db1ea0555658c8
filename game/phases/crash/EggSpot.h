#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

// The holder the shell sits in: the drag tools spin it while held, the tap variants flip it.
class EggSpot : public engine::Behaviour {
public:
    // Turning speed (degrees a second) by the tool's horizontal place, -1 left to 1 right.
    engine::AnimationCurve rotationCurve;
    float rotationStrength = 1;
    engine::Vector3 rotationVector;

    // One frame of spin about the holder's own up axis; only step.x counts.
    void UpdateRotation(engine::Vector2 step);
    // World Euler angles, the shortest way, InOutQuad.
    engine::Tween RotateTo(engine::Vector3 endAngle, float duration);

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Transform> transform_;
};

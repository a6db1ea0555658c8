#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/TweenSequence.h"

namespace UI {

// The end screens' pop: a scale past its end and back, after an optional delay.
class ScalePop {
public:
    static constexpr float kOvershoot = 1.1f;

    static engine::TweenSequence Play(engine::Transform& transform, float peakTime, float end, float endTime,
                                      float delay = 0);
};

} // namespace UI

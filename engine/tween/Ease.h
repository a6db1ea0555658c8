#pragma once

#include "engine/math/AnimationCurve.h"

namespace engine {

// The standard Penner eases plus flashes. Unset stands for the default ease, OutQuad.
// INTERNAL_Custom marks a tween eased by an AnimationCurve; it has no formula of its own.
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    INTERNAL_Custom
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction for t in 0..1: exactly 0 at 0 and 1 at 1; t outside is held at the ends.
// overshootOrAmplitude is the overshoot of the Back eases, the amplitude of the Elastic eases and the
// number of flashes (rounded, at least 1) of the Flash eases. period is the Elastic period; 0 picks
// 0.3 for In and Out and 0.45 for InOut.
// Flash flickers between 0 and 1 as sin^2((n - 0.5) pi t), ending lit; InFlash crowds the flickers
// toward the end, OutFlash toward the start, InOutFlash at both. INTERNAL_Custom evaluates as Linear.
float EaseValue(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
// The curve's value at t.
float EaseValue(const AnimationCurve& curve, float t);

} // namespace engine

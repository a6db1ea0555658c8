#pragma once

#include "engine/math/AnimationCurve.h"

namespace engine {

// The standard Penner eases plus flashes. Unset stands for the default ease, OutQuad.
// INTERNAL_Custom marks a tween eased by an AnimationCurve; it has no formula of its own.
enum class Ease : unsigned char {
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

namespace detail {

inline float EaseInPower(float t, int n) {
    float result = t;
    for (int i = 1; i < n; ++i) result *= t;
    return result;
}

inline float EaseOutPower(float t, int n) { return 1.0f - EaseInPower(1.0f - t, n); }

inline float EaseInOutPower(float t, int n) {
    return t < 0.5f ? 0.5f * EaseInPower(2.0f * t, n) : 1.0f - 0.5f * EaseInPower(2.0f - 2.0f * t, n);
}

// The eases that are not powers of t, for t strictly between 0 and 1.
float EaseFormula(Ease ease, float t, float overshootOrAmplitude, float period);

} // namespace detail

// The eased fraction for t in 0..1: exactly 0 at 0 and 1 at 1; t outside is held at the ends.
// overshootOrAmplitude is the overshoot of the Back eases, the amplitude of the Elastic eases and the
// number of flashes (rounded, at least 1) of the Flash eases. period is the Elastic period; 0 picks
// 0.3 for In and Out and 0.45 for InOut.
// Flash flickers between 0 and 1 as sin^2((n - 0.5) pi t), ending lit; InFlash crowds the flickers
// toward the end, OutFlash toward the start, InOutFlash at both. INTERNAL_Custom evaluates as Linear.
//
// The powers of t, the default ease among them, are a few multiplications and inline, so that a
// frame of tweens pays no call for them; the other formulas cost more than a call anyway.
inline float EaseValue(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0) {
    // Pinned ends: rounding in the formulas must not leave a tween a hair short of its target.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear:
    case Ease::INTERNAL_Custom: return t;
    case Ease::InQuad: return detail::EaseInPower(t, 2);
    case Ease::Unset:
    case Ease::OutQuad: return detail::EaseOutPower(t, 2);
    case Ease::InOutQuad: return detail::EaseInOutPower(t, 2);
    case Ease::InCubic: return detail::EaseInPower(t, 3);
    case Ease::OutCubic: return detail::EaseOutPower(t, 3);
    case Ease::InOutCubic: return detail::EaseInOutPower(t, 3);
    case Ease::InQuart: return detail::EaseInPower(t, 4);
    case Ease::OutQuart: return detail::EaseOutPower(t, 4);
    case Ease::InOutQuart: return detail::EaseInOutPower(t, 4);
    case Ease::InQuint: return detail::EaseInPower(t, 5);
    case Ease::OutQuint: return detail::EaseOutPower(t, 5);
    case Ease::InOutQuint: return detail::EaseInOutPower(t, 5);
    default: return detail::EaseFormula(ease, t, overshootOrAmplitude, period);
    }
}

// The curve's value at t.
float EaseValue(const AnimationCurve& curve, float t);

} // namespace engine

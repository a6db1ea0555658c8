/*
 * Computes the eased fraction for the eases that are not plain powers of t. The inline EaseValue
 * pins the ends and works out the powers itself, then hands the rest to EaseFormula, which picks a
 * helper by ease. One float serves as overshoot, amplitude or flash count, depending on that
 * choice.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Four parabolas of one steepness. k is d squared, so the first reaches 1 at t = 1/d; each later
// one is centred between its bounds and lifted so that it touches 1 at both. For t = 0.5: t
// becomes -0.0455, giving 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Phase shift that makes the decaying sine pass through the end value.
float ElasticShift(float& amplitude, float period) {
    // Below 1 the asin would have no real result. The amplitude is raised through the reference,
    // so the caller's wave uses 1 too, and a quarter period is what asin(1) would give.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    if (period == 0.0f) period = 0.3f;
    float shift = ElasticShift(amplitude, period);
    t -= 1.0f;
    // At the end t is 0 here and the shift makes the sine -1/amplitude, so the result is 1 for any
    // amplitude.
    return -(amplitude * std::exp2(10.0f * t) * std::sin((t - shift) * kTwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (period == 0.0f) period = 0.3f;
    float shift = ElasticShift(amplitude, period);
    return amplitude * std::exp2(-10.0f * t) * std::sin((t - shift) * kTwoPi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (period == 0.0f) period = 0.45f;
    float shift = ElasticShift(amplitude, period);
    // Now -1..1, with the middle at 0. There the wave is -1, so both branches give 0.5 and the
    // halves join without a jump.
    t = t * 2.0f - 1.0f;
    float wave = amplitude * std::sin((t - shift) * kTwoPi / period);
    if (t < 0.0f) return -0.5f * std::exp2(10.0f * t) * wave;
    return 0.5f * std::exp2(-10.0f * t) * wave + 1.0f;
}

// Negative until t = s / (s + 1); with the default overshoot it dips to about -0.1 near t = 0.42.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

float OutBack(float t, float s) {
    t -= 1.0f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}

float InOutBack(float t, float s) {
    // Each half is drawn at half height, so a larger s is needed to keep the dip at about 0.1.
    s *= 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

float Flicker(float t, float flashes) {
    float count = std::max(1.0f, std::round(flashes));
    // The half taken off makes the last peak fall on t = 1: three flashes peak at 0.2, 0.6 and 1.
    float wave = std::sin((count - 0.5f) * Mathf::PI * t);
    return wave * wave;
}

// Mirrors an In formula into its InOut form.
template <typename In>
float InOut(float t, In in) {
    // The second half runs the In formula backwards: t = 0.75 gives 1 - 0.5 * in(0.5).
    return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

} // namespace

float detail::EaseFormula(Ease ease, float t, float overshootOrAmplitude, float period) {
    switch (ease) {
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::InExpo: return std::exp2(10.0f * (t - 1.0f));
    case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo: return InOut(t, [](float x) { return std::exp2(10.0f * (x - 1.0f)); });
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(t * (2.0f - t));
    case Ease::InOutCirc: return InOut(t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
    case Ease::InElastic: return InElastic(t, overshootOrAmplitude, period);
    case Ease::OutElastic: return OutElastic(t, overshootOrAmplitude, period);
    case Ease::InOutElastic: return InOutElastic(t, overshootOrAmplitude, period);
    case Ease::InBack: return InBack(t, overshootOrAmplitude);
    case Ease::OutBack: return OutBack(t, overshootOrAmplitude);
    case Ease::InOutBack: return InOutBack(t, overshootOrAmplitude);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? InBounce(2.0f * t) * 0.5f : OutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
    case Ease::Flash: return Flicker(t, overshootOrAmplitude);
    case Ease::InFlash: return Flicker(t * t, overshootOrAmplitude);
    case Ease::OutFlash: return Flicker(EaseOutPower(t, 2), overshootOrAmplitude);
    case Ease::InOutFlash: return Flicker(EaseInOutPower(t, 2), overshootOrAmplitude);
    // EaseValue settles the powers, Linear, Unset and INTERNAL_Custom before calling, so they land
    // here only on a direct call.
    default: return t;
    }
}

// Unlike the formula overload, t is not held to 0..1 and the ends are not pinned here: the curve
// decides both.
float EaseValue(const AnimationCurve& curve, float t) { return curve.Evaluate(t); }

} // namespace engine

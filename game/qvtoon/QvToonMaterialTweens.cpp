/*
 * The material blends read one group of values from `from` up front, then hand Blend a callback
 * that writes a mix of those starts and the values of `to` back into `from` as the tween moves.
 * Blend does the clamping of t, so the mixing itself can stay unclamped. Except in the light ramp
 * and single parameter blends, the end values are read from `to` again at each step, so a change
 * made to them meanwhile is followed.
 */
#include "game/qvtoon/QvToonMaterialTweens.h"

#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

using engine::Color;
using engine::Mathf::LerpUnclamped;
using engine::Tween;

namespace Dorvik::UltimateQvToon {
namespace {

Color Mix(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }

// Colours and points are mixed pairwise: the second colour of one ramp meets only the second of
// the other. The results are passed by position, so a reordering in QvLightRamp has to be matched
// here.
QvLightRamp Mix(const QvLightRamp& a, const QvLightRamp& b, float t) {
    return {Mix(a.rampColor1, b.rampColor1, t), Mix(a.rampColor2, b.rampColor2, t),
            Mix(a.rampColor3, b.rampColor3, t), Mix(a.rampColor4, b.rampColor4, t),
            LerpUnclamped(a.pointValue1, b.pointValue1, t), LerpUnclamped(a.pointValue2, b.pointValue2, t),
            LerpUnclamped(a.pointValue3, b.pointValue3, t), LerpUnclamped(a.pointValue4, b.pointValue4, t)};
}

} // namespace

// An eased t may overshoot (back, elastic): the blend itself never leaves [from, to].
Tween QvToonMaterialTweens::Blend(const engine::Object& target, float duration, std::function<void(float)> write) {
    // With an overshooting ease, t = 1.1 reaches `write` as 1 and t = -0.1 as 0, so the values
    // rest at an end during the overshoot.
    return engine::Tweens::Virtual(target, 0, 1, duration,
                                   [write = std::move(write)](float t) { write(engine::Mathf::Clamp01(t)); });
}

Tween QvToonMaterialTweens::DOBlendSS(const engine::Object& target, QvToonMaterial from, QvToonMaterial to,
                                      float duration) {
    // The starts are copied because the steps overwrite `from`. Going from radius 2 to 4, t = 0.5
    // gives 3; were the start read back from `from`, a second step at the same t would give 3.5.
    const Color color = from.SubsurfaceColor();
    const float radius = from.SubsurfaceRadius();
    return Blend(target, duration, [from, to, color, radius](float t) mutable {
        from.SetSubsurfaceColor(Mix(color, to.SubsurfaceColor(), t));
        from.SetSubsurfaceRadius(LerpUnclamped(radius, to.SubsurfaceRadius(), t));
    });
}

Tween QvToonMaterialTweens::DOBlendFade(const engine::Object& target, QvToonMaterial from, QvToonMaterial to,
                                        float duration) {
    const Color color = from.FadeColor();
    const float alpha = from.FadeAlpha();
    return Blend(target, duration, [from, to, color, alpha](float t) mutable {
        from.SetFadeColor(Mix(color, to.FadeColor(), t));
        from.SetFadeAlpha(LerpUnclamped(alpha, to.FadeAlpha(), t));
    });
}

Tween QvToonMaterialTweens::DOBlendGradient(const engine::Object& target, QvToonMaterial from, QvToonMaterial to,
                                            float duration) {
    const Color color = from.HighGradientColor();
    // Start and end move separately but by the same t: a gradient of 0 to 1 heading for 0.5 to 2
    // stands at 0.25 to 1.5 half way.
    const float start = from.HighGradientStart(), end = from.HighGradientEnd();
    const float opacity = from.HighGradientOpacity(), scale = from.HighGradientScale();
    return Blend(target, duration, [from, to, color, start, end, opacity, scale](float t) mutable {
        from.SetHighGradientColor(Mix(color, to.HighGradientColor(), t));
        from.SetHighGradientStart(LerpUnclamped(start, to.HighGradientStart(), t));
        from.SetHighGradientEnd(LerpUnclamped(end, to.HighGradientEnd(), t));
        from.SetHighGradientOpacity(LerpUnclamped(opacity, to.HighGradientOpacity(), t));
        from.SetHighGradientScale(LerpUnclamped(scale, to.HighGradientScale(), t));
    });
}

Tween QvToonMaterialTweens::DOBlendFresnel(const engine::Object& target, QvToonMaterial from, QvToonMaterial to,
                                           float duration) {
    const Color color = from.FresnelColor();
    const float opacity = from.FresnelOpacity(), range = from.FresnelRange(), hardness = from.FresnelHardness();
    return Blend(target, duration, [from, to, color, opacity, range, hardness](float t) mutable {
        from.SetFresnelColor(Mix(color, to.FresnelColor(), t));
        from.SetFresnelOpacity(LerpUnclamped(opacity, to.FresnelOpacity(), t));
        from.SetFresnelRange(LerpUnclamped(range, to.FresnelRange(), t));
        from.SetFresnelHardness(LerpUnclamped(hardness, to.FresnelHardness(), t));
    });
}

Tween QvToonMaterialTweens::DOBlendColor(const engine::Object& target, QvToonMaterial from, QvToonMaterial to,
                                         float duration) {
    const Color color = from.Color();
    return Blend(target, duration, [from, to, color](float t) mutable { from.SetColor(Mix(color, to.Color(), t)); });
}

Tween QvToonMaterialTweens::DOBlendLightRamp(const engine::Object& target, QvToonMaterial from, QvToonMaterial to,
                                             float duration) {
    // The closure carries copies of the two ramps and `from`; `to` is not captured, so the steps
    // don't touch it.
    const QvLightRamp start = from.LightRamp(), end = to.LightRamp();
    return Blend(target, duration, [from, start, end](float t) mutable { from.SetLightRamp(Mix(start, end, t)); });
}

Tween QvToonMaterialTweens::DOBlendSingleParameter(const engine::Object& target, const QvToonMaterial& mat,
                                                   Color fromColor, Color toColor, float duration,
                                                   std::function<void(Color)> onSet) {
    return Blend(target, duration, [fromColor, toColor, onSet = std::move(onSet)](float t) {
        // Calling an empty std::function would throw, so without `onSet` the tween runs its course
        // and writes nothing.
        if (onSet) onSet(Mix(fromColor, toColor, t));
    });
}

} // namespace Dorvik::UltimateQvToon

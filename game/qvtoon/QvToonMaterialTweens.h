#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/qvtoon/QvToonMaterial.h"

namespace Dorvik::UltimateQvToon {

// Blends of one group of toon values from `from` toward `to`, written into `from`. Each is a
// tween of t from 0 to 1 over `duration` with the default ease, to be joined, looped or eased by
// the caller; it runs bound to `target` (the component that owns the blend) and dies silently
// with it, and it keeps both materials alive while it runs. The group's values in `from` are
// taken when the blend is made, so running it backwards (a yoyo, a rewind) restores them.
class QvToonMaterialTweens {
public:
    static engine::Tween DOBlendSS(const engine::Object& target, QvToonMaterial from, QvToonMaterial to, float duration);
    static engine::Tween DOBlendFade(const engine::Object& target, QvToonMaterial from, QvToonMaterial to, float duration);
    static engine::Tween DOBlendGradient(const engine::Object& target, QvToonMaterial from, QvToonMaterial to,
                                         float duration);
    static engine::Tween DOBlendFresnel(const engine::Object& target, QvToonMaterial from, QvToonMaterial to,
                                        float duration);
    static engine::Tween DOBlendColor(const engine::Object& target, QvToonMaterial from, QvToonMaterial to, float duration);
    // Both ramps are taken at once: a later change to `to`'s ramp is not followed.
    static engine::Tween DOBlendLightRamp(const engine::Object& target, QvToonMaterial from, QvToonMaterial to,
                                          float duration);
    // Hands each blended colour to `onSet`, which writes it where it belongs; `mat` is not used.
    static engine::Tween DOBlendSingleParameter(const engine::Object& target, const QvToonMaterial& mat,
                                                engine::Color fromColor, engine::Color toColor, float duration,
                                                std::function<void(engine::Color)> onSet);

private:
    static engine::Tween Blend(const engine::Object& target, float duration, std::function<void(float)> write);
};

} // namespace Dorvik::UltimateQvToon

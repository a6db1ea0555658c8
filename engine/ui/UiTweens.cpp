/*
 * Builds each tween from a getter, a setter, an end value and a duration, all handed to Tweens::To
 * together with the component that owns it. The lambdas hold the component by reference, so that
 * binding is what keeps them from running on a destroyed one.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    return Tweens::To<float>(
        group, [&group] { return group.alpha(); }, [&group](float a) { group.SetAlpha(a); }, endAlpha, duration);
}

// The type is written engine::Color because plain Color names this function inside the class.
Tween UiTweens::Color(Graphic& graphic, engine::Color end, float duration) {
    return Tweens::To<engine::Color>(
        graphic, [&graphic] { return graphic.color(); }, [&graphic](engine::Color c) { graphic.SetColor(c); }, end,
        duration);
}

Tween UiTweens::FadeGraphic(Graphic& graphic, float endAlpha, float duration) {
    return Tweens::To<float>(
        graphic, [&graphic] { return graphic.color().a; },
        [&graphic](float a) {
            // The colour is read again at each step and only its alpha replaced, so a change made
            // to red, green or blue meanwhile is kept.
            engine::Color c = graphic.color();
            c.a = a;
            graphic.SetColor(c);
        },
        endAlpha, duration);
}

Tween UiTweens::FillAmount(Image& image, float end, float duration) {
    return Tweens::To<float>(
        image, [&image] { return image.fillAmount(); }, [&image](float f) { image.SetFillAmount(f); }, end, duration);
}

Tween UiTweens::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    return Tweens::To<Vector2>(
        rect, [&rect] { return rect.anchoredPosition(); }, [&rect](Vector2 p) { rect.SetAnchoredPosition(p); }, end,
        duration);
}

// Writes back the current y at each step, so this can run beside AnchorPosY without either undoing
// the other.
Tween UiTweens::AnchorPosX(RectTransform& rect, float end, float duration) {
    return Tweens::To<float>(
        rect, [&rect] { return rect.anchoredPosition().x; },
        [&rect](float x) { rect.SetAnchoredPosition({x, rect.anchoredPosition().y}); }, end, duration);
}

Tween UiTweens::AnchorPosY(RectTransform& rect, float end, float duration) {
    return Tweens::To<float>(
        rect, [&rect] { return rect.anchoredPosition().y; },
        [&rect](float y) { rect.SetAnchoredPosition({rect.anchoredPosition().x, y}); }, end, duration);
}

Tween UiTweens::SizeDelta(RectTransform& rect, Vector2 end, float duration) {
    return Tweens::To<Vector2>(
        rect, [&rect] { return rect.sizeDelta(); }, [&rect](Vector2 s) { rect.SetSizeDelta(s); }, end, duration);
}

} // namespace engine

#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI values, each bound to the component it animates (so it dies with it).
class UiTweens {
public:
    static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    static Tween Color(Graphic& graphic, engine::Color end, float duration);
    // The alpha of the graphic's colour alone.
    static Tween FadeGraphic(Graphic& graphic, float endAlpha, float duration);
    static Tween FillAmount(Image& image, float end, float duration);
    static Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform& rect, float end, float duration);
    static Tween AnchorPosY(RectTransform& rect, float end, float duration);
    static Tween SizeDelta(RectTransform& rect, Vector2 end, float duration);
};

} // namespace engine

/*
 * Cancels the canvas scale on its own transform and restores it on `canvasUnits`, once at creation
 * and again in each late update.
 */
#include "content/interface/ScreenPixelSpace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void ScreenPixelSpace::OnCreate() {
    engine::RectTransform& rect = engine::RectTransform::Ensure(gameObject());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    FollowCanvasScale();
}

void ScreenPixelSpace::OnLateUpdate() { FollowCanvasScale(); }

// The canvas scaler may change its factor with the window.
void ScreenPixelSpace::FollowCanvasScale() {
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    // Without a canvas or a positive factor it uses 1, which avoids dividing by zero. A factor of
    // 2 gives scale 0.5 here and 2 below.
    float factor = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    transform().SetLocalScale({1 / factor, 1 / factor, 1});
    if (canvasUnits) canvasUnits->SetLocalScale({factor, factor, 1});
}

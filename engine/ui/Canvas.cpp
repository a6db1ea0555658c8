/*
 * Ties a canvas to its scene's UiSystem and fits its RectTransform to the screen. Enabling
 * registers the canvas, disabling removes it and empties its draw list. FitScreen stores the scale
 * that batching later reads through scaleFactor(), so it has to run before the draw list is built.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Canvas::Canvas() { UiChanges::Touch(); }

Canvas::~Canvas() { UiChanges::Touch(); }

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UiChanges::Touch();
}

void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

void Canvas::SetSortingOrder(int order) {
    // Setting the same order again is not reported as a UI change.
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    UiChanges::Touch();
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent so the canvas does not find itself. Whether a canvas above is enabled
    // is not looked at.
    for (Transform* up = transform().parent(); up; up = up->parent())
        if (up->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Ensure(gameObject()); }

void Canvas::FitScreen(Vector2 screenSize) {
    auto* scaler = GetComponent<CanvasScaler>();
    float scale = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screenSize) : 1.0f;
    if (scale != scaleFactor_) {
        scaleFactor_ = scale;
        UiChanges::Touch();
    }
    RectTransform& rect = rectTransform();
    // With both anchors on one point the size delta is the whole size. A 1920x1080 screen at scale
    // 2 gives 960x540 units, with the centre pivot at pixel (960, 540).
    rect.SetAnchors(Vector2::zero(), Vector2::zero());
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screenSize / scale);
    rect.SetAnchoredPosition(screenSize * 0.5f);
    Transform& t = transform();
    // Scale and rotation are written only when they differ, so a canvas already in place does not
    // have them set again.
    if (!(t.localScale() == Vector3(scale, scale, 1))) t.SetLocalScale({scale, scale, 1});
    if (!(t.localRotation() == Quaternion::identity())) t.SetLocalRotation(Quaternion::identity());
}

void Canvas::OnCreate() { RectTransform::Ensure(gameObject()); }

void Canvas::OnEnable() {
    gameObject().scene().System<UiSystem>().AddCanvas(*this);
    UiChanges::Touch();
}

void Canvas::OnDisable() {
    // The lookup can come back null, in which case there is nothing to unregister from.
    if (auto* system = gameObject().scene().FindSystem<UiSystem>()) system->RemoveCanvas(*this);
    drawList_.Clear();
    UiChanges::Touch();
}

} // namespace engine

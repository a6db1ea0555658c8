#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Camera;
class RectTransform;

// The root of a screen of UI. A canvas covers the whole screen: the UI system sizes its
// RectTransform to the screen (in canvas units, through a CanvasScaler on the same object when
// there is one) and places it so that UI world space is screen pixels. An overlay canvas draws
// on top of every 3D camera; a camera-mode canvas draws right after the camera it names, so
// cameras of a higher depth draw over it (without a drawing camera it draws as an overlay). A
// canvas is expected at the root of the scene.
// Canvases draw in ascending sortingOrder (equal orders in the order they were enabled); a
// canvas inside another canvas is drawn as part of the outer one, yet owns the elements under
// it: pointers hit them only through a GraphicRaycaster on its own object.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // Screen pixels per canvas unit, as applied at the last layout.
    float scaleFactor() const { return scaleFactor_; }
    // No canvas above it.
    bool isRootCanvas() const;
    RectTransform& rectTransform() const;

    // Sizes and places the canvas over a screen of this size.
    void FitScreen(Vector2 screenSize);

    // What the canvas drew at the last build.
    const UiDrawList& drawList() const { return drawList_; }
    UiDrawList& mutableDrawList() { return drawList_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    UiDrawList drawList_;
};

} // namespace engine

#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;
class UiMesh;

// The two passes the UI system runs over a canvas that changed.
class CanvasLayout {
public:
    // Fits the canvas to the screen, brings every RectTransform (or every active one) in line
    // with its Transform, then from the top down sizes content fitters and lets layout groups
    // place children.
    static void LayOut(Canvas& canvas, Vector2 screenSize, bool includeInactive);
    // Rebuilds the canvas's draw list; `scratch` holds each graphic's mesh on the way.
    static void Batch(Canvas& canvas, UiMesh& scratch);

private:
    static void LayOutNode(RectTransform& node);
};

} // namespace engine

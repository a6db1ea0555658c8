#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    // Position in its canvas's draw order.
    int depth = 0;
};

// Lets pointers hit the graphics its canvas (the Canvas on the same object) owns: those with no
// nearer canvas above them, so a nested canvas's raycaster decides for what lies under it,
// whatever the outer canvas's raycaster does. A graphic is hit when its canvas's raycaster is
// active and enabled, the graphic is active and enabled, has raycastTarget set, the point lies
// in its rectangle and inside its masks, and its canvas groups neither stop raycasts nor have
// faded it to alpha 0. Disabling the raycaster lets every pointer through what it owns.
class GraphicRaycaster final : public Component {
public:
    // Appends the hits among everything a root canvas draws, nested canvases included,
    // topmost (last drawn) first.
    static void RaycastAll(Canvas& root, Vector2 screenPoint, std::vector<RaycastResult>& results);

private:
    static bool Casts(const Canvas& canvas);
};

} // namespace engine

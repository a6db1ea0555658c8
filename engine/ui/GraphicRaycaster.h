#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    // Position in its canvas's draw order.
    int depth = 0;
};

// Finds the graphics of its canvas (the Canvas on the same object) under a screen point.
// A graphic is hit when it is active and enabled, has raycastTarget set, the point lies in its
// rectangle and inside its masks, and its canvas groups neither stop raycasts nor have faded it
// to alpha 0. Disabling the raycaster makes the whole canvas let every pointer through.
class GraphicRaycaster final : public Component {
public:
    // Appends the hits, topmost (last drawn) first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
};

} // namespace engine

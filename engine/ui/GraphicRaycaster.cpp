/*
 * Finds which graphics under a root canvas lie beneath a screen point. It walks them in draw
 * order, rejects each by the cheap flags first, then by clip and by its transformed rectangle, and
 * finally turns its own hits round so the topmost comes first.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasTraversal.h"

namespace engine {
namespace {

// Twice the signed area of triangle a, b, p; its sign tells on which side of the line from a to b
// the point lies.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Inside the quad the rectangle makes on the screen; a quad squashed flat (scaled to zero)
// contains nothing.
bool QuadContains(const Rect& local, const Matrix4x4& toScreen, Vector2 point) {
    auto at = [&](float x, float y) {
        Vector3 p = toScreen.MultiplyPoint3x4({x, y, 0});
        return Vector2(p.x, p.y);
    };
    Vector2 corners[4] = {at(local.xMin(), local.yMin()), at(local.xMin(), local.yMax()),
                          at(local.xMax(), local.yMax()), at(local.xMax(), local.yMin())};
    // Twice the quad's signed area: an unrotated 10 by 10 square gives -200. Mirroring flips the
    // sign, so the edge tests below are multiplied by it and work for either winding. Points
    // exactly on an edge count as inside.
    float area = Cross(corners[0], corners[1], corners[2]) + Cross(corners[0], corners[2], corners[3]);
    if (std::fabs(area) < 1e-6f) return false;
    float sign = area > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 4; ++i)
        if (Cross(corners[i], corners[(i + 1) % 4], point) * sign < 0) return false;
    return true;
}

} // namespace

bool GraphicRaycaster::Casts(const Canvas& canvas) {
    auto* raycaster = canvas.GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->isActiveAndEnabled();
}

void GraphicRaycaster::RaycastAll(Canvas& root, Vector2 screenPoint, std::vector<RaycastResult>& results) {
    size_t first = results.size();
    int depth = 0;
    // Graphics come in runs of one owner, so its raycaster is looked up once a run.
    const Canvas* owner = nullptr;
    bool casts = false;
    CanvasTraversal::VisitGraphics(root, [&](const GraphicVisit& visit) {
        // Counted before any test, so depth reflects draw order even when graphics in between are
        // not hit.
        ++depth;
        if (&visit.canvas != owner) {
            owner = &visit.canvas;
            casts = Casts(*owner);
        }
        if (!casts || !visit.graphic.raycastTarget() || !visit.blocksRaycasts || visit.alpha <= 0) return;
        if (visit.clip && !visit.clip->Contains(screenPoint)) return;
        if (!QuadContains(visit.graphic.rectTransform().rect(), visit.toScreen, screenPoint)) return;
        results.push_back({&visit.graphic.gameObject(), &visit.graphic, root.sortingOrder(), depth});
    });
    // Only this call's hits are reversed; results already in the vector keep their place.
    std::reverse(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
}

} // namespace engine

/*
 * Runs layout and batching for one canvas. LayOut has to come first, because Batch reads the scale
 * factor and poses it leaves behind. Both work from the root down, and inactive subtrees take no
 * part in sizing or drawing.
 */
#include "engine/ui/CanvasLayout.h"

#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void CanvasLayout::LayOut(Canvas& canvas, Vector2 screenSize, bool includeInactive) {
    canvas.FitScreen(screenSize);
    RectTransform& root = canvas.rectTransform();
    root.SyncHierarchy(includeInactive);
    LayOutNode(root);
}

void CanvasLayout::LayOutNode(RectTransform& node) {
    if (!node.gameObject().activeInHierarchy()) return;
    const RectTransform::Parts& parts = node.parts();
    // The order matters: an element takes its own size first, its layout group then places
    // children within that size, and only after that are the children laid out themselves.
    if (parts.sizeFitter && parts.sizeFitter->isActiveAndEnabled()) parts.sizeFitter->Fit();
    if (parts.layoutGroup && parts.layoutGroup->isActiveAndEnabled()) parts.layoutGroup->Arrange();
    for (Transform* child : node.transform().children())
        if (RectTransform* rect = RectTransform::Of(child->gameObject())) LayOutNode(*rect);
}

void CanvasLayout::Batch(Canvas& canvas, UiMesh& scratch) {
    UiDrawList& list = canvas.mutableDrawList();
    list.Clear();
    float pixelsPerUnit = canvas.scaleFactor();
    CanvasTraversal::VisitGraphics(canvas, [&](const GraphicVisit& visit) {
        // Graphics hidden by their groups or wholly masked are dropped before Populate, so no mesh
        // is built for them.
        if (visit.alpha <= 0) return;
        if (visit.clip && visit.clip->empty()) return;
        // The mesh is shared by all graphics of the pass; without clearing, each would also carry
        // the geometry of those before it.
        scratch.Clear();
        visit.graphic.Populate(scratch, pixelsPerUnit);
        Color multiply = visit.graphic.tint();
        // Group alpha scales only the tint's alpha: 0.8 under a group of 0.5 draws at 0.4.
        multiply.a *= visit.alpha;
        list.Append(scratch, visit.toScreen, multiply, visit.graphic.mainTexture(), visit.graphic.material().get(),
                    visit.clip);
    });
}

} // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A graphic met on the way through a canvas, with what its ancestors make of it.
struct GraphicVisit {
    Graphic& graphic;
    // The nearest canvas at or above it: a nested canvas owns what lies under it.
    const Canvas& canvas;
    const Matrix4x4& toScreen;
    // Groups' alpha multiplied down the tree.
    float alpha;
    bool blocksRaycasts;
    // The screen rectangle its masks leave visible, or null when none clips it.
    const Rect* clip;
};

// Walks a canvas in draw order (pre-order, children in sibling order), skipping inactive
// objects, disabled graphics and objects without a RectTransform, and calls `visit` with each
// graphic. World matrices are built on the way down instead of asked of each Transform.
class CanvasTraversal {
public:
    template <typename Visit>
    static void VisitGraphics(Canvas& canvas, Visit&& visit) {
        RectTransform& root = canvas.rectTransform();
        Transform* above = root.transform().parent();
        Matrix4x4 parent = above ? above->localToWorldMatrix() : Matrix4x4::identity();
        Visitor<Visit> visitor{visit};
        visitor.Walk(root, parent, canvas, CanvasGroup::Effect{}, nullptr);
    }

    // A digest of every pose, activity and sibling order under the canvas, so that a frame in
    // which only objects elsewhere moved costs no layout.
    static uint64_t PoseSignature(const Canvas& canvas);

private:
    static void Digest(const RectTransform& node, uint64_t& hash);

    template <typename Visit>
    struct Visitor {
        Visit& visit;

        void Walk(RectTransform& node, const Matrix4x4& parent, const Canvas& owner, CanvasGroup::Effect group,
                  const Rect* clip) {
            GameObject& object = node.gameObject();
            if (!object.activeInHierarchy()) return;
            const Transform& t = node.transform();
            Matrix4x4 toScreen = parent * Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
            const RectTransform::Parts& parts = node.parts();
            const Canvas& canvas = parts.canvas ? *parts.canvas : owner;
            if (const CanvasGroup* g = parts.canvasGroup; g && g->isActiveAndEnabled()) {
                if (g->ignoreParentGroups()) group = CanvasGroup::Effect{};
                group.alpha *= g->alpha();
                group.interactable = group.interactable && g->interactable();
                group.blocksRaycasts = group.blocksRaycasts && g->blocksRaycasts();
            }
            if (Graphic* graphic = parts.graphic; graphic && graphic->isActiveAndEnabled())
                visit(GraphicVisit{*graphic, canvas, toScreen, group.alpha, group.blocksRaycasts, clip});
            Rect masked;
            if (const RectMask2D* mask = parts.mask; mask && mask->isActiveAndEnabled()) {
                masked = ScreenBounds(node.rect(), toScreen);
                if (clip) masked = Rect::Intersect(masked, *clip);
                clip = &masked;
            }
            for (Transform* child : t.children())
                if (RectTransform* rect = RectTransform::Of(child->gameObject()))
                    Walk(*rect, toScreen, canvas, group, clip);
        }
    };

    static Rect ScreenBounds(const Rect& local, const Matrix4x4& toScreen) {
        Vector3 a = toScreen.MultiplyPoint3x4({local.xMin(), local.yMin(), 0});
        Vector3 b = toScreen.MultiplyPoint3x4({local.xMin(), local.yMax(), 0});
        Vector3 c = toScreen.MultiplyPoint3x4({local.xMax(), local.yMax(), 0});
        Vector3 d = toScreen.MultiplyPoint3x4({local.xMax(), local.yMin(), 0});
        return Rect::MinMaxRect(std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
                                std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y}));
    }
};

} // namespace engine

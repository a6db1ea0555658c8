#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask2D;

// The rectangle of a UI element, placed by anchors inside its parent's rectangle.
//
// The anchors are fractions of the parent rectangle; the element's size is the anchors' span
// of the parent plus sizeDelta, and its pivot sits anchoredPosition away from the point the
// pivot picks between the anchors. It lives beside the object's Transform, which stays the
// truth for rotation, scale and world pose, and is kept in sync both ways:
//  - setting anchoredPosition (or anchors, pivot, size) writes the Transform's local x and y;
//  - a Transform moved from outside (a position tween, SetParent keeping the world pose) is
//    read back: anchoredPosition follows it;
//  - when the parent's rectangle changes, or the object moves to a parent with the Transform
//    left as it was (SetParent(parent, false)), anchoredPosition is kept and the Transform's
//    local position is recomputed.
// Children follow a change of their parent's rectangle at once. UI world space is screen
// pixels with the origin at the bottom left, for both screen-space canvas modes.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // The RectTransform of an object, or null.
    static RectTransform* Of(const GameObject& object);
    // The object's RectTransform, added when it has none.
    static RectTransform& Ensure(GameObject& object);
    // The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetAnchoredPosition(Vector2 position);
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Changes sizeDelta so the rectangle has this size along an axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at the parent's corners with no offsets: the element covers its parent.
    void FillParent();

    // In local space: the pivot is the origin.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space (screen pixels).
    std::array<Vector3, 4> worldCorners() const;
    // The screen-space bounding rectangle of the world corners.
    Rect screenRect() const;

    // Where a screen point meets the element's plane, in its local space; false when the
    // element is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

    // Reads a Transform moved from outside and writes the Transform from the anchored position,
    // for this element and everything under it, or only what of it is active. The UI system runs
    // it before laying out: over what is active, and wholly over what moved to another parent.
    void SyncHierarchy(bool includeInactive = true);

    // The UI components on this object, looked up again only after one was added or removed.
    struct Parts {
        Graphic* graphic = nullptr;
        CanvasGroup* canvasGroup = nullptr;
        RectMask2D* mask = nullptr;
        LayoutGroup* layoutGroup = nullptr;
        LayoutElement* layoutElement = nullptr;
        ContentSizeFitter* sizeFitter = nullptr;
        Canvas* canvas = nullptr;
    };
    const Parts& parts() const;

    RectTransform();
    ~RectTransform() override;

protected:
    void OnCreate() override;
    // A plain container switched on or off changes its layout group's children.
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    // Where the pivot sits, in the parent's local space, when anchoredPosition is zero.
    Vector2 AnchorReference() const;
    Vector2 AnchorReferenceIn(const Rect& parentRect) const;
    Rect RectIn(Vector2 parentSize) const;
    Vector2 TransformPosition() const;
    // Whether the Transform was given a position from outside.
    bool Moved() const;
    // Takes a position the Transform was given from outside.
    void Pull();
    void PullAt(Vector2 reference);
    // Writes the Transform from anchoredPosition.
    void Push();
    void PushAt(Vector2 reference);
    // SyncHierarchy inside the parent's rectangle, if there is one.
    void SyncWithin(const std::optional<Rect>& parentRect, bool includeInactive);
    // Keeps the children's anchored positions across a change of this rectangle.
    void SyncChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_;
    // The Transform's local x and y as last written; anything else came from outside.
    Vector2 written_;
    bool bound_ = false;

    mutable Parts parts_;
    mutable uint64_t partsVersion_ = 0;
    // The parent's RectTransform, found again after a reparent or a change of the parent's
    // components.
    mutable const Transform* parentKey_ = nullptr;
    mutable RectTransform* parentRect_ = nullptr;
    mutable uint64_t parentVersion_ = 0;
};

} // namespace engine

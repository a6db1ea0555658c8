#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class RectTransform;

// Space kept free inside a layout's edges, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places the active children of its element (those not marked to ignore layout), in sibling
// order; the UI system runs it from the top of the canvas down each time something changed.
// Children it places are anchored at the parent's top-left corner.
class LayoutGroup : public Component {
public:
    ~LayoutGroup() override;

    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    // Where the children sit when they take less room than there is.
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    virtual void Arrange() = 0;
    // What the group needs along an axis to hold its children.
    virtual LayoutSizes Sizes(int axis) = 0;

protected:
    LayoutGroup();
    void OnEnable() override;
    void OnDisable() override;

    RectTransform& rectTransform() const;
    const std::vector<RectTransform*>& Children();
    // 0 at the start of the axis (left, top), 1 at its end.
    float AlignmentOnAxis(int axis) const;
    // Where a block of children this big starts, from the left or top edge.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // `position` from the parent's left edge, or down from its top edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;
};

} // namespace engine

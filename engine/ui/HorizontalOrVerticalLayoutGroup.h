#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column with spacing between them. When it controls a child's size
// along an axis, the child gets its preferred size, squeezed towards its minimum when room is
// short and grown by its share of the flexible space when there is more (force-expand makes
// every child's flexible share at least 1); otherwise the child keeps its size and only moves.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool childControlWidth() const { return controlWidth_; }
    bool childControlHeight() const { return controlHeight_; }
    void SetChildControlWidth(bool control);
    void SetChildControlHeight(bool control);
    bool childForceExpandWidth() const { return expandWidth_; }
    bool childForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandWidth(bool expand);
    void SetChildForceExpandHeight(bool expand);

    void Arrange() override;
    LayoutSizes Sizes(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    void SetChildrenAlongAxis(int axis);

    bool vertical_;
    float spacing_ = 0;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace engine

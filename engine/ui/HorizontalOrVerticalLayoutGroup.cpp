/*
 * Lays children out in a line along one axis and aligns them individually on the other. Sizes adds
 * up or takes the largest of the children's sizes, and SetChildrenAlongAxis compares that total
 * with the real rectangle to decide how far to squeeze or stretch. Both take their figures from
 * ChildSizes, so what is reported and what is placed agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    UiChanges::Touch();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool control) {
    controlWidth_ = control;
    UiChanges::Touch();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool control) {
    controlHeight_ = control;
    UiChanges::Touch();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool expand) {
    expandWidth_ = expand;
    UiChanges::Touch();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool expand) {
    expandHeight_ = expand;
    UiChanges::Touch();
}

// An uncontrolled child reports its current size as both minimum and preferred, so it is never
// squeezed. Force-expand still gives it a flexible share, which widens its slot but not the child.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    LayoutSizes sizes;
    if (control) {
        sizes = LayoutSizes::Of(child, axis);
    } else {
        sizes.min = sizes.preferred = child.sizeDelta()[axis];
    }
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Sizes(int axis) {
    float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    // True when the axis runs across the line: height for a row, width for a column.
    bool across = vertical_ != (axis == 1);
    LayoutSizes total{padding, padding, 0};
    const auto& children = Children();
    for (RectTransform* child : children) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, sizes.min + padding);
            total.preferred = std::max(total.preferred, sizes.preferred + padding);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + spacing_;
            total.preferred += sizes.preferred + spacing_;
            total.flexible += sizes.flexible;
        }
    }
    // The loop added a spacing after each child, and the last one has no neighbour to be kept
    // from.
    if (!across && !children.empty()) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    LayoutSizes total = Sizes(axis);
    float size = rectTransform().rect().size()[axis];
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    float alignment = AlignmentOnAxis(axis);
    bool across = vertical_ != (axis == 1);
    float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    const auto& children = Children();

    if (across) {
        float inner = size - padding;
        for (RectTransform* child : children) {
            LayoutSizes sizes = ChildSizes(*child, axis);
            // A flexible child fills the inner room, others stop at their preferred size. The
            // minimum holds even when the room is smaller, so the child may then overflow.
            float required = Mathf::Clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = axis == 0 ? this->padding().left : this->padding().top;
    float flexibleMultiplier = 0;
    // Three children preferring 50 with spacing 10 and no padding total 170; in 230 the surplus is
    // 60, and with a flexible share of 1 each they grow by 20 to 70. With no flexible share the
    // whole line is shifted by the alignment instead.
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0) position = StartOffset(axis, total.preferred - padding);
        else flexibleMultiplier = surplus / total.flexible;
    }
    // Runs from 0 at the minimum total to 1 at the preferred: totals of 100 and 200 in a size of
    // 150 give 0.5, so each child lands halfway between its own two sizes. Equal totals would
    // divide by zero, hence the separate case.
    float minToPreferred = total.min != total.preferred
                               ? Mathf::Clamp01((size - total.min) / (total.preferred - total.min))
                               : 0;
    for (RectTransform* child : children) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        float childSize = Mathf::LerpUnclamped(sizes.min, sizes.preferred, minToPreferred) +
                          sizes.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            // The child keeps its size and is aligned inside its slot: a child of 50 in a slot of
            // 70, centred at 0.5, moves by 10.
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the slot, not the child's own size, so uncontrolled children still spread
        // out.
        position += childSize + spacing_;
    }
}

// Widths go first, so the children's vertical sizes are read after their new widths are set.
void HorizontalOrVerticalLayoutGroup::Arrange() {
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

} // namespace engine

/*
 * Sets an element's size from its own LayoutSizes, one axis at a time. Mode changes, enabling and
 * disabling only report to UiChanges; the resizing happens in Fit, which CanvasLayout calls before
 * the element's layout group arranges its children.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

namespace engine {

ContentSizeFitter::ContentSizeFitter() { UiChanges::Touch(); }

ContentSizeFitter::~ContentSizeFitter() { UiChanges::Touch(); }

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    horizontal_ = mode;
    UiChanges::Touch();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    vertical_ = mode;
    UiChanges::Touch();
}

void ContentSizeFitter::OnEnable() { UiChanges::Touch(); }

void ContentSizeFitter::OnDisable() { UiChanges::Touch(); }

void ContentSizeFitter::Fit() {
    RectTransform& rect = RectTransform::Ensure(gameObject());
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontal_ : vertical_;
        if (mode == FitMode::Unconstrained) continue;
        // Asked inside the loop, so the vertical sizes are read after the new width is in place.
        LayoutSizes sizes = LayoutSizes::Of(rect, axis);
        // With a minimum of 40 and a preferred size of 100, MinSize sets 40 and PreferredSize sets
        // 100.
        rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                       mode == FitMode::MinSize ? sizes.min : sizes.preferred);
    }
}

} // namespace engine

#include "engine/ui/LayoutSizes.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutSizes LayoutSizes::Of(const RectTransform& element, int axis) {
    const RectTransform::Parts& parts = element.parts();
    LayoutSizes sizes;
    if (parts.layoutGroup && parts.layoutGroup->isActiveAndEnabled()) {
        sizes = parts.layoutGroup->Sizes(axis);
    } else if (parts.graphic && parts.graphic->isActiveAndEnabled()) {
        float preferred = parts.graphic->preferredSize()[axis];
        if (preferred >= 0) sizes.preferred = preferred;
    }
    if (const LayoutElement* override = parts.layoutElement; override && override->isActiveAndEnabled()) {
        float min = axis == 0 ? override->minWidth() : override->minHeight();
        float preferred = axis == 0 ? override->preferredWidth() : override->preferredHeight();
        float flexible = axis == 0 ? override->flexibleWidth() : override->flexibleHeight();
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

} // namespace engine

#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

namespace engine {

LayoutGroup::LayoutGroup() { UiChanges::Touch(); }

LayoutGroup::~LayoutGroup() { UiChanges::Touch(); }

void LayoutGroup::SetPadding(RectOffset padding) {
    padding_ = padding;
    UiChanges::Touch();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    UiChanges::Touch();
}

void LayoutGroup::OnEnable() { UiChanges::Touch(); }

void LayoutGroup::OnDisable() { UiChanges::Touch(); }

RectTransform& LayoutGroup::rectTransform() const { return RectTransform::Ensure(gameObject()); }

const std::vector<RectTransform*>& LayoutGroup::Children() {
    children_.clear();
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        RectTransform* rect = RectTransform::Of(child->gameObject());
        if (!rect) continue;
        const LayoutElement* element = rect->parts().layoutElement;
        if (element && element->isActiveAndEnabled() && element->ignoreLayout()) continue;
        children_.push_back(rect);
    }
    return children_;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int anchor = static_cast<int>(childAlignment_);
    return (axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = rectTransform().rect().size()[axis];
    return (axis == 0 ? padding_.left : padding_.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    child.SetAnchors({0, 1}, {0, 1});
    float size = child.sizeDelta()[axis];
    Vector2 anchored = child.anchoredPosition();
    float pivot = child.pivot()[axis];
    anchored[axis] = axis == 0 ? position + size * pivot : -position - size * (1 - pivot);
    child.SetAnchoredPosition(anchored);
}

} // namespace engine

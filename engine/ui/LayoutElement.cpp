#include "engine/ui/LayoutElement.h"

#include "engine/ui/UiChanges.h"

namespace engine {

LayoutElement::LayoutElement() { UiChanges::Touch(); }

LayoutElement::~LayoutElement() { UiChanges::Touch(); }

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    UiChanges::Touch();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    ignoreLayout_ = ignore;
    UiChanges::Touch();
}

void LayoutElement::SetMinWidth(float value) { Set(minWidth_, value); }
void LayoutElement::SetMinHeight(float value) { Set(minHeight_, value); }
void LayoutElement::SetPreferredWidth(float value) { Set(preferredWidth_, value); }
void LayoutElement::SetPreferredHeight(float value) { Set(preferredHeight_, value); }
void LayoutElement::SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
void LayoutElement::SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }

void LayoutElement::OnEnable() { UiChanges::Touch(); }

void LayoutElement::OnDisable() { UiChanges::Touch(); }

} // namespace engine

/*
 * Holds references to the toggles that registered and turns them off through their own setters, so
 * their graphics and listeners follow. Toggle::Set calls back into AnyOtherOn and NotifyToggleOn,
 * which makes each class depend on the other's order of steps.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [&](const Ref<Toggle>& t) { return t && t.get() != &toggle && t->isOn(); });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Copied: listeners may join or leave the group.
    std::vector<Ref<Toggle>> toggles = toggles_;
    bool allow = allowSwitchOff_;
    allowSwitchOff_ = true;
    for (const Ref<Toggle>& other : toggles) {
        if (!other || other.get() == &toggle || !other->isOn()) continue;
        if (notify) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allow;
}

void ToggleGroup::SetAllTogglesOff() {
    bool allow = allowSwitchOff_;
    // Toggle::Set turns an off back into an on for the last lit toggle of an active group, so
    // without this the final one would stay on.
    allowSwitchOff_ = true;
    std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& toggle : toggles)
        if (toggle) toggle->SetIsOn(false);
    allowSwitchOff_ = allow;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.get() == &toggle; }))
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // References whose toggle is gone are swept out here as well.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

} // namespace engine

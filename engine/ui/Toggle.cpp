/*
 * Clicks and both setters end in Set, which may refuse an off for the group's sake, drops a value
 * that changes nothing, then stores the new one, updates the graphic, lets the group turn the
 * others off, and tells listeners last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (ToggleGroup* group = group_.get(); group && group->isActiveAndEnabled()) {
        // The group's last toggle on stays on unless the group allows none.
        if (!on && isOn_ && !group->allowSwitchOff() && !group->AnyOtherOn(*this)) on = true;
    }
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    // The others go off before this toggle's own listeners run: with A on, turning B on raises A's
    // false, then B's true.
    if (ToggleGroup* group = group_.get(); group && isOn_) group->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        // A toggle that joins while on wins: those already on in the group go off, and their
        // listeners hear of it.
        if (isOn_) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic_.get()) mark->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.get()) group->Unregister(*this);
}

} // namespace engine

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    bool AnyTogglesOn() const;
    bool AnyOtherOn(const Toggle& toggle) const;
    // Turns off every toggle but `toggle`, telling their listeners when `notify`.
    void NotifyToggleOn(Toggle& toggle, bool notify);
    void SetAllTogglesOff();

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine

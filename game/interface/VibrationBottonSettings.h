#pragma once

#include "engine/ui/Button.h"
#include "game/interface/SettingsSwitch.h"

namespace UI {

// The vibration switch: turning it on gives the one haptic that shows it works.
class VibrationBottonSettings : public SettingsSwitch {
public:
    engine::Button* ThisButton() const;
    bool IsEnabled() const;
    void OnClick() override;

protected:
    void OnStart() override;
};

} // namespace UI

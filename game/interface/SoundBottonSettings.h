#pragma once

#include "engine/ui/Button.h"
#include "game/interface/SettingsSwitch.h"

namespace UI {

// The sound switch: mutes the sound catalogue's sources before the setting is saved.
class SoundBottonSettings : public SettingsSwitch {
public:
    engine::Button* ThisButton() const;
    bool IsEnabled() const;
    void OnClick() override;

protected:
    void OnStart() override;
};

} // namespace UI

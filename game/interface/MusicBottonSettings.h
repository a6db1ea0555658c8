#pragma once

#include "engine/ui/Button.h"
#include "game/interface/SettingsSwitch.h"

namespace UI {

// The music switch: the music group at 0 dB when on, -80 dB when off.
class MusicBottonSettings : public SettingsSwitch {
public:
    engine::Button* ThisButton() const;
    bool IsEnabled() const;
    void OnClick() override;

protected:
    void OnStart() override;
};

} // namespace UI

/*
 * Draws the switch from the saved setting at start; a click flips that setting, applies it to the
 * sources, saves it and redraws the switch.
 */
#include "game/interface/SoundBottonSettings.h"

#include "engine/core/GameObject.h"
#include "game/core/PlayerData.h"
#include "game/interface/Sound.h"
#include "game/interface/VibrationInitiator.h"

namespace UI {

engine::Button* SoundBottonSettings::ThisButton() const { return GetComponent<engine::Button>(); }

bool SoundBottonSettings::IsEnabled() const { return PlayerData::Instance()->settings.Value().isSoundEnable; }

void SoundBottonSettings::OnStart() {
    SettingsEnabled(IsEnabled(), kFirstDrawTime);
    ListenTo(ThisButton());
}

void SoundBottonSettings::OnClick() {
    // Worked out once, up front: IsEnabled reads the value edited below, so asking again after the
    // edit would give the opposite answer.
    bool enabled = !IsEnabled();
    Sound::Instance()->DisableAllSoundsHard(enabled);
    auto& settings = PlayerData::Instance()->settings;
    settings.EditValue().isSoundEnable = enabled;
    settings.Save();
    SettingsEnabled(enabled, kClickDrawTime);
    Punch();
    VibrationInitiator::Instance()->QuickVibrate();
}

} // namespace UI

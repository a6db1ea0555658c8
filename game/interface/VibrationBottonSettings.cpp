/*
 * Draws the switch from the player's vibration setting at the start and flips, applies and saves
 * that setting on each click.
 */
#include "game/interface/VibrationBottonSettings.h"

#include "engine/core/GameObject.h"
#include "game/core/PlayerData.h"
#include "game/interface/VibrationInitiator.h"

namespace UI {

engine::Button* VibrationBottonSettings::ThisButton() const { return GetComponent<engine::Button>(); }

bool VibrationBottonSettings::IsEnabled() const { return PlayerData::Instance()->settings.Value().isVibrationEnable; }

void VibrationBottonSettings::OnStart() {
    SettingsEnabled(IsEnabled(), kFirstDrawTime);
    ListenTo(ThisButton());
}

void VibrationBottonSettings::OnClick() {
    auto& settings = PlayerData::Instance()->settings;
    // Taken from the stored setting, not from what is drawn, and kept in a local so that the steps
    // below agree on it.
    bool enabled = !IsEnabled();
    settings.EditValue().isVibrationEnable = enabled;
    // Only now does the haptic pass the setting's gate.
    if (enabled) VibrationInitiator::Instance()->QuickVibrate();
    SettingsEnabled(enabled, kClickDrawTime);
    settings.Save();
    Punch();
}

} // namespace UI

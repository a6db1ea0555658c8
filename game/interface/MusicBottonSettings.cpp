/*
 * Keeps the music switch, the saved player setting and the sound in step: the setting holds the
 * state, and a click flips it, saves it, applies it and redraws.
 */
#include "game/interface/MusicBottonSettings.h"

#include "engine/core/GameObject.h"
#include "game/core/PlayerData.h"
#include "game/interface/Sound.h"
#include "game/interface/VibrationInitiator.h"

namespace UI {

engine::Button* MusicBottonSettings::ThisButton() const { return GetComponent<engine::Button>(); }

bool MusicBottonSettings::IsEnabled() const { return PlayerData::Instance()->settings.Value().isMusicEnable; }

void MusicBottonSettings::OnStart() {
    SettingsEnabled(IsEnabled(), kFirstDrawTime);
    ListenTo(ThisButton());
}

void MusicBottonSettings::OnClick() {
    // Taken before the edit, because IsEnabled reads the stored value and would return the new one
    // afterwards.
    bool enabled = !IsEnabled();
    auto& settings = PlayerData::Instance()->settings;
    settings.EditValue().isMusicEnable = enabled;
    settings.Save();
    Sound::Instance()->GameMusicEnabled(enabled);
    SettingsEnabled(enabled, kClickDrawTime);
    Punch();
    VibrationInitiator::Instance()->QuickVibrate();
}

} // namespace UI

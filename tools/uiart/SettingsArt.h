#pragma once

#include <filesystem>

// The settings panel's and the debug tools' pictures: the gear and close buttons, the setting
// icons, the switch track, cover and knob, the cards, fields, pills and check boxes.
bool DrawSettingsArt(const std::filesystem::path& folder);

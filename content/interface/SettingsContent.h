#pragma once

#include "engine/core/Transform.h"
#include "game/interface/SettingsScreen.h"

// The HUD's gear button and the settings panel: sound, music and vibration switches, and the
// consent switch where consent applies.
class SettingsContent {
public:
    static UI::SettingsScreen& Build(engine::Transform& canvas);
};

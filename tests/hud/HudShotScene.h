#pragma once

#include <string>

// An egg before the game's camera with the phase HUDs on the main canvas, one of them up (by
// its class name, "ChoicePhaseScreen"...) with the level card of five dots; 0.6 s in, the
// button screens pop their button, the card moves on a dot, and "PopupMessage" shows the
// popup over the crash HUD.
class HudShotScene {
public:
    // False when nothing has that name.
    static bool Build(const std::string& screen);
};

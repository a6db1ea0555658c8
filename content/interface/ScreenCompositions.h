#pragma once

#include "game/interface/LevelProgressWidget.h"
#include "game/interface/UIScreens.h"

// The screen manager's compositions: one for every screen value, holding what exists so far.
class ScreenCompositions {
public:
    // The level progress widget shows under the seven phase screens; the other values hold
    // nothing yet. Call inside the scene's construction scope, before the manager is set up.
    static void Build(UI::UIScreens& screens, UI::LevelProgressWidget* progressWidget);
};

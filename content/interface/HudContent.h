#pragma once

#include <map>

#include "content/interface/ScreenCompositions.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "game/interface/LevelProgressWidget.h"
#include "game/interface/PhaseHudScreen.h"
#include "game/interface/PopupMessage.h"
#include "game/interface/TypeScreen.h"
#include "game/phases/sticker/StickerContainerWidget.h"

// The phase HUDs, the sticker tray, the level card (the level number over the row of progress dots) and the
// failure popup, as screen elements of the canvas.
class HudContent {
public:
    struct Built {
        // Each phase's screen value and its HUD.
        std::map<TypeScreen, UI::PhaseHudScreen*> phaseScreens;
        UI::LevelProgressWidget* progressWidget = nullptr;
        PopupMessage* popup = nullptr;
        UI::StickerContainerWidget* stickerTray = nullptr;

        // Puts the HUDs and the level card among the compositions' elements.
        void AddTo(ScreenCompositions::Elements& elements) const;
    };

    // Builds them as children of `canvas`, inside the scene's construction scope.
    static Built Build(engine::Transform& canvas);
    // One dot of the row, with its connector lines.
    static engine::ObjectTemplate StepTemplate();
};

#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "game/interface/UIScreens.h"

// The screen manager's compositions: one for every screen value.
class ScreenCompositions {
public:
    // The screen elements the compositions are made of; a missing one is left out.
    struct Elements {
        // Each phase value's HUD.
        std::map<TypeScreen, engine::Component*> phaseScreens;
        engine::Component* progressWidget = nullptr;
        // Shown with the sticker HUD.
        engine::Component* stickerTray = nullptr;
        // The gear button and its panel.
        engine::Component* settings = nullptr;
        // The screens of the end-of-level values, by value.
        std::map<TypeScreen, std::vector<engine::Component*>> endScreens;
    };

    // A phase value shows its HUD, the progress widget and the settings; the value after the
    // stickers keeps the widget and the settings; an end-of-level value shows its screens. Call
    // inside the scene's construction scope, before the manager is set up.
    static void Build(UI::UIScreens& screens, const Elements& elements);
};

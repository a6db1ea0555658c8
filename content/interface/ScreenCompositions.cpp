/*
 * Turns the loose screen elements into the manager's list, one composition per screen value,
 * dropping null elements on the way.
 */
#include "content/interface/ScreenCompositions.h"

namespace {

// Relies on the values running from 0 up to this enumerator; one added after it would get no
// composition.
constexpr int kScreenValues = static_cast<int>(TypeScreen::OPEN_SHELFKEEPER_SCREEN) + 1;

std::vector<engine::Component*> ElementsOf(TypeScreen type, const ScreenCompositions::Elements& elements) {
    // Phases are looked up first, so a value in both maps shows its HUD.
    if (auto hud = elements.phaseScreens.find(type); hud != elements.phaseScreens.end()) {
        if (type == TypeScreen::STICKER_PHASE_SCREEN)
            return {hud->second, elements.stickerTray, elements.progressWidget, elements.settings};
        return {hud->second, elements.progressWidget, elements.settings};
    }
    if (type == TypeScreen::AFTER_STICKER_SCREEN) return {elements.progressWidget, elements.settings};
    if (auto end = elements.endScreens.find(type); end != elements.endScreens.end()) return end->second;
    return {};
}

} // namespace

void ScreenCompositions::Build(UI::UIScreens& screens, const Elements& elements) {
    screens.compositions.clear();
    for (int value = 0; value < kScreenValues; ++value) {
        UI::UIScreens::CompositionScreen composition;
        composition.type = static_cast<TypeScreen>(value);
        for (engine::Component* element : ElementsOf(composition.type, elements))
            if (element) composition.elements.push_back({true, element});
        // Pushed even when empty, so the index in the list equals the screen value.
        screens.compositions.push_back(composition);
    }
}

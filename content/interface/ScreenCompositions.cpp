#include "content/interface/ScreenCompositions.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kPhaseScreens = {
    TypeScreen::CHOICE_PHASE_SCREEN, TypeScreen::FOIL_PHASE_SCREEN,    TypeScreen::CRASH_PHASE_SCREEN,
    TypeScreen::CAPSULE_PHASE_SCREEN, TypeScreen::LINK_PHASE_SCREEN,   TypeScreen::STICKER_PHASE_SCREEN,
    TypeScreen::LOCATION_LINK_SCREEN};

constexpr int kScreenValues = static_cast<int>(TypeScreen::OPEN_SHELFKEEPER_SCREEN) + 1;

} // namespace

void ScreenCompositions::Build(UI::UIScreens& screens, UI::LevelProgressWidget* progressWidget) {
    screens.compositions.clear();
    for (int value = 0; value < kScreenValues; ++value) {
        UI::UIScreens::CompositionScreen composition;
        composition.type = static_cast<TypeScreen>(value);
        bool isPhase = std::find(kPhaseScreens.begin(), kPhaseScreens.end(), composition.type) != kPhaseScreens.end();
        if (isPhase && progressWidget) composition.elements.push_back({true, progressWidget});
        screens.compositions.push_back(composition);
    }
}

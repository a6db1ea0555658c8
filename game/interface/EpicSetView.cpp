/*
 * Passes a localization key on to the banner's localized text, if there is one.
 */
#include "game/interface/EpicSetView.h"

void EpicSetView::UpdateTitle(const std::string& localiztionKey) {
    if (localizationText) localizationText->SetKey(localiztionKey);
}

/*
 * Declares a banner title that is changed by localization key, through the localized text and not
 * the label itself.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationText.h"

// The title of one set's epic banner.
class EpicSetView : public engine::Behaviour {
public:
    void UpdateTitle(const std::string& localiztionKey);

    engine::Ref<engine::Text> title;
    engine::Ref<Localization::LocalizationText> localizationText;
};

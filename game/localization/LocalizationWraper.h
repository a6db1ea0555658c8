#pragma once

#include "engine/event/Event.h"

namespace Localization {

// Where labels wait for the player's language to change.
class LocalizationWraper {
public:
    static inline engine::Event<> OnChangeLanguage;
};

} // namespace Localization

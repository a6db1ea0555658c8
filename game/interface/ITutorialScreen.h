#pragma once

#include "game/interface/IScreenElement.h"

namespace UI {

// Marks the overlays that the tutorial host shows and hides by type.
class ITutorialScreen : public IScreenElement {};

} // namespace UI

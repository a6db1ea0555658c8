#pragma once

#include "game/interface/PhaseHudScreen.h"

namespace UI {

// The link step's HUD: the same as the crash step's.
class LinkPhaseScreen : public PhaseHudScreen {};

} // namespace UI

#pragma once

#include "game/interface/PhaseHudScreen.h"

namespace UI {

// The foil step's HUD: the same as the crash step's.
class FoilPhaseScreen : public PhaseHudScreen {};

} // namespace UI

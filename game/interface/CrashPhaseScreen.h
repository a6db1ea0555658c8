#pragma once

#include "game/interface/PhaseHudScreen.h"

namespace UI {

// The crash step's HUD: its hint panel pops in after the screen fades in.
class CrashPhaseScreen : public PhaseHudScreen {};

} // namespace UI

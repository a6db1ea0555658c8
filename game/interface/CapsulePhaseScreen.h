#pragma once

#include "game/interface/PhaseHudScreen.h"

namespace UI {

// The capsule step's HUD: the same as the crash step's.
class CapsulePhaseScreen : public PhaseHudScreen {};

} // namespace UI

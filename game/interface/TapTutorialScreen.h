#pragma once

#include "game/interface/TutorialOverlay.h"

// The overlay of the crash and foil variants played by tapping.
class TapTutorialScreen : public TutorialOverlay {};

#pragma once

#include "game/interface/TutorialOverlay.h"

// The overlay of the standard foil variant: drag to peel.
class FoilTutorialScreen : public TutorialOverlay {};

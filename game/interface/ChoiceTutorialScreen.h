#pragma once

#include "game/interface/TutorialOverlay.h"

// The overlay of the egg choice. Showing it leaves its hand as it is: the overlay's own
// animation keeps the hand on while it plays. Hiding switches the hand off like the others.
class ChoiceTutorialScreen : public TutorialOverlay {
protected:
    bool SwitchesHandOn() const override { return false; }
};

#pragma once

#include "game/interface/TutorialOverlay.h"

// The overlay of the capsule variants: press and hold.
class CapsuleTutorialScreen : public TutorialOverlay {};

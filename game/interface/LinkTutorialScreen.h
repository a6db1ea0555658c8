#pragma once

#include "game/interface/TutorialOverlay.h"

// The overlay of the assembly step: drag a part onto the toy.
class LinkTutorialScreen : public TutorialOverlay {};

#pragma once

#include "game/interface/TutorialOverlay.h"

// The overlay of the crash variants that drag a tool over the egg: swipe across it.
class CrashTutorialScreen : public TutorialOverlay {};

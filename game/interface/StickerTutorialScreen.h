#pragma once

#include "game/interface/TutorialOverlay.h"

// The overlay of the sticker step: drag a sticker from the tray.
class StickerTutorialScreen : public TutorialOverlay {};

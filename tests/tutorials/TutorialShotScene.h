#pragma once

#include <string>

// An egg before the game's camera with the main canvas over it, showing one tutorial overlay
// (by its class name, "TapTutorialScreen"...) from the first frame, for a look at its gesture.
class TutorialShotScene {
public:
    // False when no overlay has that name.
    static bool Build(const std::string& overlay);
};

#pragma once

#include <string>

// Not part of the game: the main scene with one capsule variant's template (by its template
// name, "StandartCapsulePhase"...) playing before the camera at its view from the first frames,
// no set chosen, a fresh save (the first-time overlay shows); the run's input script holds it.
class CapsulePhaseShotScene {
public:
    // False when no template has that name.
    static bool Build(const std::string& variant);
};

#pragma once

#include <cstdint>

namespace engine {

// Which layers collide with which, for the whole process (a project setting, not a scene's).
// Symmetric; every pair collides until told otherwise.
class LayerCollisionMatrix {
public:
    static bool Collides(int a, int b);
    // The layers that `layer` collides with, as a mask.
    static uint32_t MaskOf(int layer);
    // False, with an error, for a layer outside 0-31.
    static bool SetIgnored(int a, int b, bool ignore);
    // Rises on every change, so worlds know to refilter.
    static unsigned version();
};

} // namespace engine

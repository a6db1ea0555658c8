#pragma once

#include "engine/math/Color.h"

namespace engine {

// Scene-independent lighting settings.
class RenderSettings {
public:
    // Light every surface gets regardless of the lights.
    static Color ambientLight() { return ambientLight_; }
    static void SetAmbientLight(Color color) { ambientLight_ = color; }

private:
    static inline Color ambientLight_{0.2f, 0.2f, 0.22f, 1};
};

} // namespace engine

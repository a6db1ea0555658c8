#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// A colour of four 0-255 channels, as vertex colours are often stored.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    // Rounds to the nearest byte, so a byte read as a float comes back as the same byte.
    static Color32 FromColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32& o) const = default;

private:
    static uint8_t ToByte(float channel) {
        if (!(channel > 0)) return 0; // NaN included
        if (channel >= 1) return 255;
        return static_cast<uint8_t>(std::lround(channel * 255.0f));
    }
};

} // namespace engine

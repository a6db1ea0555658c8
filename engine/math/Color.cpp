/*
 * Parses hex text into colours, converts between RGB and HSV, and prints colours. Hue is measured
 * in turns, so 0 to 1 covers the whole circle, split into six sectors.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Color Color::FromHex(const char* hex) {
    if (!hex || hex[0] != '#') return white();
    // Runs only after the '#' is confirmed, so hex + 1 still points into the string.
    size_t length = std::strlen(hex + 1);
    if (length != 6 && length != 8) return white();
    // Six digits fill only the first three channels, leaving alpha at 255.
    uint8_t channels[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < length / 2; ++i) {
        int high = HexDigit(hex[1 + 2 * i]), low = HexDigit(hex[2 + 2 * i]);
        if (high < 0 || low < 0) return white();
        channels[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::HSVToRGB(float h, float s, float v) {
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can return exactly 1 for a tiny negative hue, making h 6; the modulo brings that back
    // to sector 0.
    int sector = static_cast<int>(std::floor(h)) % 6;
    float f = h - std::floor(h);
    // Hue 0.25 at full s and v gives sector 1 and f = 0.5, so q = 0.5 and the colour is (0.5, 1,
    // 0).
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float maxC = std::max({c.r, c.g, c.b}), minC = std::min({c.r, c.g, c.b});
    float delta = maxC - minC;
    v = maxC;
    s = maxC > 0 ? delta / maxC : 0;
    // Greys have no hue, and the divisions below need a non-zero delta.
    if (delta <= 0) {
        h = 0;
        return;
    }
    if (maxC == c.r) h = (c.g - c.b) / delta;
    else if (maxC == c.g) h = 2 + (c.b - c.r) / delta;
    else h = 4 + (c.r - c.g) / delta;
    // Hue is negative when red leads and blue exceeds green: (1, 0, 1) gives -1, which wraps to
    // 5/6.
    h = Mathf::Repeat(h / 6.0f, 1.0f);
}

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

} // namespace engine

#include "content/scene/LoadingArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "content/look/Sdf.h"
#include "content/look/ToonMaterial.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"

using engine::Color;
using engine::Vector2;

namespace {

constexpr Color kShadowTint{0.74f, 0.70f, 0.90f, 1};

uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// A sprite of `width` by `height` whose pixels `paint` gives, from their centres (bottom-up).
template <typename Paint>
std::shared_ptr<engine::Sprite> Painted(int width, int height, const char* name, const Paint& paint) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color c = paint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(c.a);
        }
    auto texture = std::make_shared<engine::Texture2D>(width, height, name);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->SetPixels32(rgba);
    texture->Apply();
    return engine::Sprite::Create(texture, name);
}

// `top` laid over `bottom`, both with straight alpha.
Color Over(Color top, Color bottom) {
    float alpha = top.a + bottom.a * (1 - top.a);
    if (alpha <= 0) return Color::clear();
    auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / alpha; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), alpha};
}

Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// `top` laid over an opaque colour with the coverage `alpha`.
Color Lay(Color under, Color top, float alpha) { return Color::LerpUnclamped(under, top, std::clamp(alpha, 0.0f, 1.0f)); }

// The egg's outline in picture pixels: the lathe profile of the game's eggs, seen from the side.
// Its half width is tabled by pixel row, as the painting asks for it at every pixel.
class EggShape {
public:
    EggShape(float centreX, float bottom, float height, float width, int rows)
        : centreX(centreX), bottom(bottom), height(height), width(width) {
        for (int row = -1; row <= rows; ++row) halves.push_back(HalfWidth(Fraction(static_cast<float>(row) + 0.5f)));
    }

    // Half the egg's width at fraction v of its height.
    float HalfWidth(float v) const {
        float t = std::acos(std::clamp(1 - 2 * v, -1.0f, 1.0f));
        return 0.5f * width * std::sin(t) * (1 + 0.12f * std::cos(t));
    }
    float Fraction(float y) const { return (y - bottom) / height; }
    float HalfWidthAtRow(int row) const { return halves[static_cast<size_t>(std::clamp(row + 1, 0, static_cast<int>(halves.size()) - 1))]; }
    // Roughly the distance in pixels from the pixel at (x, row): the horizontal distance over
    // its slope, the tips closed by circles.
    float Distance(float x, int row) const {
        float y = static_cast<float>(row) + 0.5f;
        // Between the tips the slope is the same all along a row.
        if (Fraction(y - 1) >= 0 && Fraction(y + 1) <= 1 && std::fabs(x - centreX) >= 1) {
            float dy = HalfWidthAtRow(row - 1) - HalfWidthAtRow(row + 1);
            return Raw(x, row) / std::max(0.5f * std::sqrt(4 + dy * dy), 0.2f);
        }
        float dx = Raw(x + 1, row) - Raw(x - 1, row), dy = Raw(x, row + 1) - Raw(x, row - 1);
        float slope = std::max(0.5f * std::sqrt(dx * dx + dy * dy), 0.2f);
        return Raw(x, row) / slope;
    }

    const float centreX, bottom, height, width;

private:
    float Raw(float x, int row) const {
        float y = static_cast<float>(row) + 0.5f, v = Fraction(y);
        if (v < 0) return Vector2::Distance({x, y}, {centreX, bottom});
        if (v > 1) return Vector2::Distance({x, y}, {centreX, bottom + height});
        return std::fabs(x - centreX) - HalfWidthAtRow(row);
    }

    std::vector<float> halves;
};

// Two-step toon light from the upper left, as the game's light falls.
float ToonLight(Vector2 across) {
    float nz = std::sqrt(std::max(0.0f, 1 - across.x * across.x - across.y * across.y));
    float lambert = -0.45f * across.x + 0.5f * across.y + 0.74f * nz;
    return engine::Mathf::SmoothStep(0.0f, 1.0f, (lambert - 0.12f) / 0.12f);
}

} // namespace

std::shared_ptr<engine::Sprite> LoadingArt::Gradient(Color bottom, Color top) {
    constexpr int kHeight = 256;
    return Painted(4, kHeight, "loading gradient", [&](Vector2 p) { return Color::Lerp(bottom, top, p.y / kHeight); });
}

std::shared_ptr<engine::Sprite> LoadingArt::Pill(int width, int height, Color bottom, Color top, bool gloss, float outline) {
    Vector2 centre(width / 2.0f, height / 2.0f), half(width / 2.0f - 1, height / 2.0f - 1);
    return Painted(width, height, "loading pill", [=](Vector2 p) {
        float d = sdf::RoundedBox(p, centre, half, half.y);
        Color fill = Color::Lerp(bottom, top, p.y / static_cast<float>(height));
        if (gloss) {
            // A soft streak along the upper third, as light on a rounded tube.
            float streak = sdf::RoundedBox(p, centre + Vector2(0, half.y * 0.42f), {half.x - half.y * 0.6f, half.y * 0.16f},
                                           half.y * 0.16f);
            fill = Over(WithAlpha(Color::white(), 0.45f * sdf::Coverage(streak)), fill);
        }
        if (outline > 0) fill = Over(WithAlpha(ToonMaterial::kInk, 0.55f * (1 - sdf::Coverage(d + outline))), WithAlpha(fill, 1));
        return WithAlpha(fill, fill.a * sdf::Coverage(d));
    });
}

std::shared_ptr<engine::Sprite> LoadingArt::Egg(Color shell, Color cap, Color foil) {
    // About the size it shows at on a phone's screen; every pixel is worked out at start-up.
    constexpr int kWidth = 280, kHeight = 350;
    const EggShape egg(kWidth / 2.0f, 28, 301, 238, kHeight);
    const float outline = 5;
    struct Dot {
        Vector2 centre;
        float radius;
    };
    std::vector<Dot> dots;
    // Across (-1 to 1) and up (0 to 1) the egg, and their size in pixels.
    for (auto [across, up, radius] : {std::tuple{-0.55f, 0.28f, 10.5f}, {0.05f, 0.2f, 12.0f}, {0.62f, 0.32f, 9.0f},
                                      {-0.2f, 0.46f, 10.0f}, {0.4f, 0.5f, 8.5f}})
        dots.push_back({{egg.centreX + across * egg.HalfWidth(up), egg.bottom + up * egg.height}, radius});
    return Painted(kWidth, kHeight, "loading egg", [&](Vector2 p) {
        // Its shadow on the ground.
        float ground = sdf::Circle({(p.x - egg.centreX) / 1.9f, p.y - egg.bottom}, {0, 0}, 30);
        Color picture = WithAlpha(kShadowTint * 0.8f, 0.45f * engine::Mathf::Clamp01(-ground / 17));
        float v = egg.Fraction(p.y);
        if (std::fabs(p.x - egg.centreX) > egg.width / 2 + 12 || v < -0.03f || v > 1.03f) return picture;

        int row = static_cast<int>(p.y);
        float half = egg.HalfWidthAtRow(row);
        float d = egg.Distance(p.x, row);
        // The band stands proud of the shell between 0.6 and 0.68 of its height.
        float band = std::max(std::fabs(v - 0.64f) * egg.height - 0.04f * egg.height, std::fabs(p.x - egg.centreX) - half - 4);
        float shape = std::min(d, band);
        if (shape > 1) return picture;

        Vector2 across((p.x - egg.centreX) / std::max(half + 4, 1.0f), (v - 0.5f) * 1.6f);
        Color base = v >= 0.64f ? cap : shell;
        if (v < 0.6f)
            for (const Dot& dot : dots) base = Color::Lerp(base, cap, sdf::Coverage(sdf::Circle(p, dot.centre, dot.radius)));
        bool onBand = band < 0.5f;
        if (onBand) base = foil;
        float lit = ToonLight(across);
        Color color = base * Color::LerpUnclamped(kShadowTint, Color::white(), lit);
        // Foil catches a hard highlight; the shell a soft one near the top left.
        if (onBand) {
            color = Lay(color, Color::white(), 0.7f * sdf::Coverage(std::fabs(across.x + 0.35f) * 42 - 5.5f));
        } else {
            float shine = sdf::Circle({(p.x - egg.centreX + 0.3f * egg.width) / 0.55f, p.y - egg.bottom - 0.78f * egg.height}, {0, 0}, 15);
            color = Lay(color, Color::white(), 0.85f * sdf::Coverage(shine));
        }
        float edge = std::clamp(across.sqrMagnitude(), 0.0f, 1.0f);
        color = Lay(color, Color::white(), 0.25f * edge * edge * edge * lit);
        // The band's edges are inked too, thinner than the outline.
        color = Lay(color, ToonMaterial::kInk, 0.8f * sdf::EdgeLine(band, 2.5f));
        Color inked = Lay(color, ToonMaterial::kInk, 1 - sdf::Coverage(shape + outline));
        return Over(WithAlpha(inked, sdf::Coverage(shape)), picture);
    });
}

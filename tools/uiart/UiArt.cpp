// Draws the tutorial overlays' pictures into content/data/ui/: the pointing hand, the hint
// panel, the touch ring and the trail dot. Run by hand when a drawing changes; its output is
// committed. ui_art [output folder]
#include <cmath>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <string>

#include "content/look/ToonMaterial.h"
#include "tools/uiart/HudArt.h"
#include "tools/uiart/SettingsArt.h"
#include "tools/uiart/Raster.h"
#include "content/look/Sdf.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kInk = ToonMaterial::kInk;
constexpr Color kGlove{1.0f, 0.99f, 0.97f, 1};
constexpr Color kGloveShade{0.86f, 0.83f, 0.95f, 1};
constexpr Color kCuff{0.60f, 0.72f, 1.0f, 1};
constexpr Color kCuffShade{0.47f, 0.57f, 0.90f, 1};

Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// The hand in its own units (the picture's width), the fingertip at the origin and the index
// finger pointing up; the picture tilts it and puts the tip at kTip.
struct Hand {
    // Where the fingertip lands in the picture, as fractions of its size; the overlays use it
    // as the hand's pivot.
    static constexpr Vector2 kTip{0.22f, 0.93f};
    static constexpr float kTiltDegrees = 18;

    float index(Vector2 p) const { return sdf::Capsule(p, {0, -0.065f}, {0, -0.43f}, 0.065f); }
    float palm(Vector2 p) const { return sdf::RoundedBox(p, {0.12f, -0.58f}, {0.17f, 0.16f}, 0.08f); }
    float middle(Vector2 p) const { return sdf::Capsule(p, {0.13f, -0.44f}, {0.13f, -0.50f}, 0.060f); }
    float ring(Vector2 p) const { return sdf::Capsule(p, {0.225f, -0.46f}, {0.225f, -0.52f}, 0.056f); }
    float pinky(Vector2 p) const { return sdf::Capsule(p, {0.305f, -0.495f}, {0.305f, -0.55f}, 0.047f); }
    float thumb(Vector2 p) const { return sdf::Capsule(p, {0.0f, -0.66f}, {-0.11f, -0.50f}, 0.058f); }
    float cuff(Vector2 p) const { return sdf::RoundedBox(p, {0.14f, -0.80f}, {0.19f, 0.07f}, 0.035f); }
    float knuckles(Vector2 p) const { return sdf::Union(middle(p), sdf::Union(ring(p), pinky(p))); }
    float glove(Vector2 p) const {
        return sdf::Union(sdf::Union(index(p), palm(p)), sdf::Union(knuckles(p), thumb(p)));
    }
    float all(Vector2 p) const { return sdf::Union(glove(p), cuff(p)); }
};

// Picture pixels to hand units.
Vector2 ToHand(Vector2 pixel, float size) {
    Vector2 p = pixel * (1 / size) - Hand::kTip;
    float a = -Hand::kTiltDegrees * std::numbers::pi_v<float> / 180;
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

// A flat two-tone fill, darker along the edges facing away from the light (up and left).
Color Toon(float inside, float shifted, Color light, Color shade, float pixels) {
    float lit = sdf::Coverage(shifted * pixels);
    return WithAlpha(Color::LerpUnclamped(shade, light, lit), sdf::Coverage(inside * pixels));
}

bool DrawHand(const std::filesystem::path& folder) {
    constexpr int kSize = 320;
    constexpr float kOutline = 0.022f * kSize;
    const Hand hand;
    // Toward the bottom right, away from the light.
    const Vector2 awayFromLight(0.035f, -0.03f);
    Raster raster(kSize, kSize);
    // A soft shadow below and to the right, as if the hand floated over the screen.
    raster.Paint([&](Vector2 pixel) {
        float d = hand.all(ToHand(pixel + Vector2(-0.025f, 0.03f) * kSize, kSize)) * kSize;
        float soft = std::clamp(0.5f - d / 14, 0.0f, 1.0f);
        return WithAlpha(kInk, 0.22f * soft * soft);
    });
    raster.Paint([&](Vector2 pixel) {
        Vector2 p = ToHand(pixel, kSize);
        return Toon(hand.glove(p), hand.glove(p + awayFromLight), kGlove, kGloveShade, kSize);
    });
    // The folds: the knuckles' and the thumb's own edges where they lie over the palm.
    raster.Paint([&](Vector2 pixel) {
        Vector2 p = ToHand(pixel, kSize);
        float inside = sdf::Coverage(hand.glove(p) * kSize + kOutline);
        float folds = std::max(sdf::EdgeLine(hand.knuckles(p) * kSize, 0.6f * kOutline),
                               sdf::EdgeLine(hand.thumb(p) * kSize, 0.6f * kOutline) *
                                   sdf::Coverage(hand.palm(p) * kSize));
        return WithAlpha(kInk, 0.75f * inside * folds);
    });
    raster.Paint([&](Vector2 pixel) { return WithAlpha(kInk, sdf::EdgeLine(hand.glove(ToHand(pixel, kSize)) * kSize, kOutline)); });
    // A shine along the finger.
    raster.Paint([&](Vector2 pixel) {
        Vector2 p = ToHand(pixel, kSize);
        return WithAlpha(Color::white(), 0.9f * sdf::Coverage(sdf::Capsule(p, {-0.028f, -0.09f}, {-0.028f, -0.2f}, 0.012f) * kSize));
    });
    raster.Paint([&](Vector2 pixel) {
        Vector2 p = ToHand(pixel, kSize);
        return Toon(hand.cuff(p), hand.cuff(p + awayFromLight), kCuff, kCuffShade, kSize);
    });
    raster.Paint([&](Vector2 pixel) { return WithAlpha(kInk, sdf::EdgeLine(hand.cuff(ToHand(pixel, kSize)) * kSize, kOutline)); });
    return raster.WritePng((folder / "tutorial_hand.png").string());
}

// A wide pill, white with a lavender rim and a soft shadow; the overlays tint it.
bool DrawPanel(const std::filesystem::path& folder) {
    constexpr int kWidth = 768, kHeight = 224;
    const Vector2 centre(kWidth / 2.0f, kHeight / 2.0f + 6);
    const Vector2 half(kWidth / 2.0f - 16, kHeight / 2.0f - 22);
    const float radius = half.y;
    Raster raster(kWidth, kHeight);
    raster.Paint([&](Vector2 pixel) {
        float d = sdf::RoundedBox(pixel, centre - Vector2(0, 8), half, radius);
        float soft = std::clamp(0.5f - d / 12, 0.0f, 1.0f);
        return WithAlpha(kInk, 0.20f * soft * soft);
    });
    raster.Paint([&](Vector2 pixel) { return WithAlpha(Color::white(), sdf::Coverage(sdf::RoundedBox(pixel, centre, half, radius))); });
    raster.Paint([&](Vector2 pixel) {
        return WithAlpha(Color(0.80f, 0.74f, 0.97f, 1), sdf::EdgeLine(sdf::RoundedBox(pixel, centre, half - Vector2(4, 4), radius - 4), 5));
    });
    return raster.WritePng((folder / "hint_panel.png").string());
}

// A white ring with soft edges: a tap's ripple, and the sweep of a hold when filled.
bool DrawRing(const std::filesystem::path& folder) {
    constexpr int kSize = 160;
    const Vector2 centre(kSize / 2.0f, kSize / 2.0f);
    Raster raster(kSize, kSize);
    raster.Paint([&](Vector2 pixel) {
        float d = std::fabs(Vector2::Distance(pixel, centre) - 66) - 10;
        return WithAlpha(Color::white(), sdf::Coverage(d));
    });
    return raster.WritePng((folder / "touch_ring.png").string());
}

// A round dot fading out to its rim, for the trail a swipe leaves.
bool DrawDot(const std::filesystem::path& folder) {
    constexpr int kSize = 64;
    const Vector2 centre(kSize / 2.0f, kSize / 2.0f);
    Raster raster(kSize, kSize);
    raster.Paint([&](Vector2 pixel) {
        float r = Vector2::Distance(pixel, centre) / (kSize / 2.0f);
        float falloff = std::clamp(1 - r, 0.0f, 1.0f);
        return WithAlpha(Color::white(), std::sqrt(falloff));
    });
    return raster.WritePng((folder / "trail_dot.png").string());
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : TOYEGGS_UI_ART_DIR;
    bool ok = DrawHand(folder) && DrawPanel(folder) && DrawRing(folder) && DrawDot(folder) && DrawHudArt(folder) &&
              DrawSettingsArt(folder);
    if (ok) std::cout << "ui_art: wrote the UI pictures to " << folder.string() << "\n";
    return ok ? 0 : 1;
}

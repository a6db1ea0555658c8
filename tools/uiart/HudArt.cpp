#include "tools/uiart/HudArt.h"

#include <algorithm>

#include "content/look/Sdf.h"
#include "content/look/ToonMaterial.h"
#include "tools/uiart/Raster.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kInk = ToonMaterial::kInk;
constexpr Color kButtonLight{0.56f, 0.86f, 0.62f, 1};
constexpr Color kButtonShade{0.40f, 0.73f, 0.50f, 1};

Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// A soft drop shadow under a shape, as if it floated over the screen.
Color Shadow(float distance, float softness, float strength) {
    float soft = std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
    return WithAlpha(kInk, strength * soft * soft);
}

// A plain white disc with a clean edge; the progress dots tint it.
bool DrawDisc(const std::filesystem::path& folder) {
    constexpr int kSize = 96;
    const Vector2 centre(kSize / 2.0f, kSize / 2.0f);
    Raster raster(kSize, kSize);
    raster.Paint([&](Vector2 p) { return WithAlpha(Color::white(), sdf::Coverage(sdf::Circle(p, centre, kSize / 2.0f - 3))); });
    return raster.WritePng((folder / "hud_disc.png").string());
}

// A white disc with an ink rim and a soft shadow: the ring around a progress dot.
bool DrawRimDisc(const std::filesystem::path& folder) {
    constexpr int kSize = 128;
    const Vector2 centre(kSize / 2.0f, kSize / 2.0f + 3);
    const float radius = kSize / 2.0f - 10;
    Raster raster(kSize, kSize);
    raster.Paint([&](Vector2 p) { return Shadow(sdf::Circle(p, centre - Vector2(0, 6), radius), 10, 0.25f); });
    raster.Paint([&](Vector2 p) { return WithAlpha(Color::white(), sdf::Coverage(sdf::Circle(p, centre, radius))); });
    raster.Paint([&](Vector2 p) { return WithAlpha(kInk, sdf::EdgeLine(sdf::Circle(p, centre, radius - 3), 6)); });
    return raster.WritePng((folder / "hud_rim_disc.png").string());
}

// A chunky round button: mint with a darker lower lip, an ink rim, a shine and a shadow.
bool DrawRoundButton(const std::filesystem::path& folder) {
    constexpr int kSize = 256;
    const Vector2 centre(kSize / 2.0f, kSize / 2.0f + 8);
    const float radius = kSize / 2.0f - 22;
    Raster raster(kSize, kSize);
    raster.Paint([&](Vector2 p) { return Shadow(sdf::Circle(p, centre - Vector2(0, 14), radius), 16, 0.28f); });
    raster.Paint([&](Vector2 p) { return WithAlpha(kButtonShade, sdf::Coverage(sdf::Circle(p, centre - Vector2(0, 10), radius))); });
    raster.Paint([&](Vector2 p) { return WithAlpha(kButtonLight, sdf::Coverage(sdf::Circle(p, centre, radius))); });
    raster.Paint([&](Vector2 p) {
        float lip = sdf::Subtract(sdf::Circle(p, centre - Vector2(0, 10), radius), sdf::Circle(p, centre, radius));
        return WithAlpha(kInk, sdf::EdgeLine(sdf::Union(sdf::Circle(p, centre, radius), lip), 7));
    });
    raster.Paint([&](Vector2 p) {
        float shine = sdf::Capsule(p, centre + Vector2(-50, 40), centre + Vector2(-20, 62), 9);
        return WithAlpha(Color::white(), 0.85f * sdf::Coverage(shine));
    });
    return raster.WritePng((folder / "hud_round_button.png").string());
}

// A thick white tick with an ink outline.
bool DrawCheck(const std::filesystem::path& folder) {
    constexpr int kSize = 128;
    Raster raster(kSize, kSize);
    auto tick = [](Vector2 p) {
        return sdf::Union(sdf::Capsule(p, {30, 66}, {54, 40}, 11), sdf::Capsule(p, {54, 40}, {98, 88}, 11));
    };
    raster.Paint([&](Vector2 p) { return WithAlpha(kInk, sdf::Coverage(tick(p) - 5)); });
    raster.Paint([&](Vector2 p) { return WithAlpha(Color::white(), sdf::Coverage(tick(p))); });
    return raster.WritePng((folder / "hud_icon_check.png").string());
}

// A thick white arrow pointing right, with an ink outline.
bool DrawArrow(const std::filesystem::path& folder) {
    constexpr int kSize = 128;
    Raster raster(kSize, kSize);
    auto arrow = [](Vector2 p) {
        float shaft = sdf::Capsule(p, {26, 64}, {92, 64}, 11);
        float head = sdf::Union(sdf::Capsule(p, {96, 64}, {66, 94}, 11), sdf::Capsule(p, {96, 64}, {66, 34}, 11));
        return sdf::Union(shaft, head);
    };
    raster.Paint([&](Vector2 p) { return WithAlpha(kInk, sdf::Coverage(arrow(p) - 5)); });
    raster.Paint([&](Vector2 p) { return WithAlpha(Color::white(), sdf::Coverage(arrow(p))); });
    return raster.WritePng((folder / "hud_icon_arrow.png").string());
}

// A star sparkle with a soft glow, for the effect on a new active dot.
bool DrawSparkle(const std::filesystem::path& folder) {
    constexpr int kSize = 64;
    const Vector2 centre(kSize / 2.0f, kSize / 2.0f);
    Raster raster(kSize, kSize);
    raster.Paint([&](Vector2 p) {
        float glow = std::clamp(1 - Vector2::Distance(p, centre) / (kSize / 2.0f), 0.0f, 1.0f);
        return WithAlpha(Color::white(), 0.45f * glow * glow);
    });
    raster.Paint([&](Vector2 p) { return WithAlpha(Color::white(), sdf::Coverage(sdf::Star(p, centre, 28, 0.45f))); });
    return raster.WritePng((folder / "hud_sparkle.png").string());
}

} // namespace

bool DrawHudArt(const std::filesystem::path& folder) {
    return DrawDisc(folder) && DrawRimDisc(folder) && DrawRoundButton(folder) && DrawCheck(folder) && DrawArrow(folder) &&
           DrawSparkle(folder);
}

/*
 * Paints the settings and debug pictures from formulas: a shape is a function giving a signed
 * distance in pixels, negative inside, with y growing upwards. The button, track, knob, card,
 * field and check box functions each set up their own Raster, lay colours on it from back to
 * front, and save it as a PNG. Icon shapes are plain distance functions that Icon turns into a
 * white figure with an ink outline on a finished button face. Since later layers cover earlier
 * ones, the order of Paint calls decides the look. DrawSettingsArt runs the whole set and stops at
 * the first picture that cannot be written.
 */
#include "tools/uiart/SettingsArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "content/look/Sdf.h"
#include "content/look/ToonMaterial.h"
#include "tools/uiart/Raster.h"

namespace {

using engine::Color;
using engine::Vector2;
using Shape = std::function<float(Vector2)>;

constexpr Color kInk = ToonMaterial::kInk;
// The light tone fills a button's face and the matching shade its lower lip. kLavenderShade also
// colours the text field's rim, so changing it alters both.
constexpr Color kLavender{0.80f, 0.74f, 0.97f, 1};
constexpr Color kLavenderShade{0.66f, 0.59f, 0.88f, 1};
constexpr Color kMint{0.56f, 0.86f, 0.62f, 1};
constexpr Color kMintShade{0.40f, 0.73f, 0.50f, 1};
constexpr Color kCoral{1.0f, 0.62f, 0.60f, 1};
constexpr Color kCoralShade{0.88f, 0.46f, 0.47f, 1};
constexpr Color kButter{1.0f, 0.87f, 0.52f, 1};
constexpr Color kButterShade{0.93f, 0.73f, 0.36f, 1};
// Has no shade partner because Track, its only user, paints flat without a lip.
constexpr Color kOffGrey{0.80f, 0.79f, 0.86f, 1};

// Multiplies the alpha and leaves r, g and b alone, so coverage and strength factors can be
// stacked on one colour.
Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// Fades across a band of `softness` pixels centred on the shape's edge, squared for a gentler
// tail. With softness 14 it is full from 7 pixels inside, a quarter of `strength` on the edge, and
// gone 7 pixels outside.
Color Shadow(float distance, float softness, float strength) {
    float soft = std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
    return WithAlpha(kInk, strength * soft * soft);
}

// Turns a point anticlockwise about the origin. Callers turn the sample point rather than the
// shape, so the drawn shape turns the opposite way; subtract the shape's centre first or it swings
// around the picture's corner.
Vector2 Rotated(Vector2 p, float degrees) {
    float a = degrees * std::numbers::pi_v<float> / 180;
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

// A chunky button of any rounded shape: a darker lower lip, an ink rim, a shine and a shadow.
void ChunkyButton(Raster& raster, const Shape& shape, Color light, Color shade, float lip, Vector2 shineFrom,
                  Vector2 shineTo) {
    // Sampling higher up moves the shape down, here by `lip` pixels. The shadow below uses the
    // same trick with 6 pixels more, so it peeks out under the lip.
    auto lowered = [&](Vector2 p) { return shape(p + Vector2(0, lip)); };
    raster.Paint([&](Vector2 p) { return Shadow(shape(p + Vector2(0, lip + 6)), 14, 0.28f); });
    raster.Paint([&](Vector2 p) { return WithAlpha(shade, sdf::Coverage(lowered(p))); });
    // Must follow the shade layer: the face hides all of it but the strip that sticks out below.
    raster.Paint([&](Vector2 p) { return WithAlpha(light, sdf::Coverage(shape(p))); });
    raster.Paint([&](Vector2 p) {
        // Joins the face with only the part of the lip outside it. The distance is then zero along
        // the seam too, so the ink line also separates face from lip; a plain union of the two
        // would be negative across the seam and leave it unlined.
        float rim = sdf::Union(shape(p), sdf::Subtract(lowered(p), shape(p)));
        return WithAlpha(kInk, sdf::EdgeLine(rim, 6));
    });
    raster.Paint([&](Vector2 p) {
        return WithAlpha(Color::white(), 0.85f * sdf::Coverage(sdf::Capsule(p, shineFrom, shineTo, 7)));
    });
}

// A white icon with an ink outline over what is there.
void Icon(Raster& raster, const Shape& shape, float outline) {
    // Subtracting `outline` from a distance grows the shape by that many pixels. Ink goes first,
    // so the white figure leaves just the border showing.
    raster.Paint([&](Vector2 p) { return WithAlpha(kInk, sdf::Coverage(shape(p) - outline)); });
    raster.Paint([&](Vector2 p) { return WithAlpha(Color::white(), sdf::Coverage(shape(p))); });
}

float Gear(Vector2 p, Vector2 centre, float radius) {
    Vector2 q = p - centre;
    float body = sdf::Circle(q, {}, radius * 0.70f);
    for (int tooth = 0; tooth < 8; ++tooth)
        body = sdf::Union(body, sdf::RoundedBox(Rotated(q, tooth * 45.0f), {0, radius * 0.80f},
                                                {radius * 0.16f, radius * 0.20f}, radius * 0.06f));
    // The hole is cut from the outline as well as the fill, so the button's face can show through
    // the middle of the gear.
    return sdf::Subtract(body, sdf::Circle(q, {}, radius * 0.28f));
}

// `half` is measured along each axis, so an arm reaches about 1.41 times `half` from the centre,
// plus `thickness` for its round end.
float Cross(Vector2 p, Vector2 centre, float half, float thickness) {
    return sdf::Union(sdf::Capsule(p, centre + Vector2(-half, -half), centre + Vector2(half, half), thickness),
                      sdf::Capsule(p, centre + Vector2(-half, half), centre + Vector2(half, -half), thickness));
}

// A ring's arc on the right of its centre, within `degrees` of the horizontal.
float Arc(Vector2 p, Vector2 centre, float radius, float thickness, float degrees) {
    // `thickness` is half the bar's width: 4.5 draws a bar 9 pixels wide.
    Vector2 q = p - centre;
    float ring = std::fabs(q.magnitude() - radius) - thickness;
    // Taking the absolute y folds the lower half onto the upper, so 45 degrees gives an arc
    // spanning 90.
    float angle = std::atan2(std::fabs(q.y), q.x) * 180 / std::numbers::pi_v<float>;
    // Past the end, the excess angle becomes a length along the ring, 0.0175 being close to
    // pi/180. At radius 15, 10 degrees too far counts as about 2.6 pixels, which keeps the value
    // in pixels for Icon's outline.
    return angle <= degrees ? ring : std::max(ring, (angle - degrees) * radius * 0.0175f);
}

// Coordinates are pixels of a 128 pixel tile, as in the other fixed icon shapes below, so they do
// not follow a change of tile size.
float Speaker(Vector2 p) {
    float box = sdf::RoundedBox(p, {36, 64}, {9, 10}, 3);
    // The cone widens to the right; its sides as half-planes.
    float slope = 0.7f;
    float norm = std::sqrt(1 + slope * slope);
    // The half-height is 10 at x = 44 and grows by 0.7 per pixel, to 21.2 at x = 60. Dividing by
    // `norm` turns the vertical gap into the true distance to the slanted side.
    float side = (std::fabs(p.y - 64) - 10 - (p.x - 44) * slope) / norm;
    // The largest of the three distances is negative only where a point is inside all the
    // half-planes, which bounds the cone on every side.
    float cone = std::max({side, 44 - p.x, p.x - 60});
    float speaker = sdf::Union(box, cone - 2) - 2;
    // The arcs cover radii 10.5 to 19.5 and 24.5 to 33.5. The 5 pixels between them are narrower
    // than two 4 pixel outlines, so ink fills that gap.
    return sdf::Union(speaker, sdf::Union(Arc(p, {62, 64}, 15, 4.5f, 45), Arc(p, {62, 64}, 29, 4.5f, 45)));
}

float MusicNote(Vector2 p) {
    // Turning the samples by -20 degrees tilts the heads up to the right. The second note is the
    // first moved by (46, 10), stem included, so the beam rises by the same 10 pixels; move the
    // parts together.
    float heads = sdf::Union(sdf::Ellipse(Rotated(p - Vector2(42, 38), -20), {}, {15, 11}),
                             sdf::Ellipse(Rotated(p - Vector2(88, 48), -20), {}, {15, 11}));
    float stems = sdf::Union(sdf::Capsule(p, {54, 40}, {54, 96}, 5), sdf::Capsule(p, {100, 50}, {100, 106}, 5));
    float beam = sdf::Capsule(p, {54, 96}, {100, 106}, 8);
    return sdf::Union(heads, sdf::Union(stems, beam));
}

float Vibration(Vector2 p) {
    float phone = sdf::RoundedBox(p, {64, 64}, {20, 34}, 8);
    // Centred 2 pixels above the phone's middle, which leaves a 14 pixel margin below the screen
    // and 10 above.
    float screen = sdf::RoundedBox(p, {64, 66}, {11, 22}, 3);
    float body = sdf::Subtract(phone, screen);
    // A start value larger than any distance in the picture, so the first union simply takes the
    // first stroke.
    float wiggles = 1e9f;
    for (float side : {-1.0f, 1.0f}) {
        // Mirrors one zigzag of three strokes to both sides: its ends lie at x = 97 and 106 on the
        // right, 31 and 22 on the left.
        float x = 64 + side * 33, x2 = 64 + side * 42;
        wiggles = sdf::Union(wiggles, sdf::Capsule(p, {x, 82}, {x2, 72}, 4));
        wiggles = sdf::Union(wiggles, sdf::Capsule(p, {x2, 72}, {x, 60}, 4));
        wiggles = sdf::Union(wiggles, sdf::Capsule(p, {x, 60}, {x2, 48}, 4));
    }
    return sdf::Union(body, wiggles);
}

float Shield(Vector2 p) {
    float top = sdf::RoundedBox(p, {64, 78}, {34, 22}, 8);
    // A square turned 45 degrees gives the pointed bottom, its rounded tip near y = 19. Its upper
    // corner ends near y = 97, hidden under the top box's edge at 100.
    float point = sdf::RoundedBox(Rotated(p - Vector2(64, 58), 45), {}, {30, 30}, 8);
    return sdf::Union(top, point);
}

float ShieldTick(Vector2 p) {
    return sdf::Union(sdf::Capsule(p, {48, 68}, {60, 56}, 5), sdf::Capsule(p, {60, 56}, {82, 82}, 5));
}

// `icon` draws over the finished button and receives the centre and radius of its face; an empty
// function leaves the button plain. Returns whether the PNG was written.
bool RoundButton(const std::filesystem::path& folder, const std::string& file, int size, Color light, Color shade,
                 const std::function<void(Raster&, Vector2 centre, float radius)>& icon) {
    // The face sits above the middle to leave room for the lip and shadow. At size 192 the centre
    // is at y = 101.76 and the radius 78.72, leaving about 23 pixels below and 11.5 above.
    const Vector2 centre(size / 2.0f, size / 2.0f + size * 0.03f);
    const float radius = size / 2.0f - size * 0.09f;
    Raster raster(size, size);
    ChunkyButton(
        raster, [&](Vector2 p) { return sdf::Circle(p, centre, radius); }, light, shade, size * 0.04f,
        centre + Vector2(-radius * 0.45f, radius * 0.38f), centre + Vector2(-radius * 0.18f, radius * 0.60f));
    if (icon) icon(raster, centre, radius);
    return raster.WritePng((folder / file).string());
}

bool Pill(const std::filesystem::path& folder, const std::string& file, int width, int height, Color light,
          Color shade) {
    // Whatever the height, 20 pixels stay free below the face: 13 for the shadow's drop (lip 7
    // plus 6) and 7 for its fade. A larger lip needs a larger margin here or the shadow is cut
    // off.
    const Vector2 centre(width / 2.0f, height / 2.0f + 4);
    const Vector2 half(width / 2.0f - 12, height / 2.0f - 16);
    Raster raster(width, height);
    // Using half.y as the corner radius makes the ends half circles; the shine is placed from
    // half.y too, so it keeps its place at the left end at any width.
    ChunkyButton(
        raster, [&](Vector2 p) { return sdf::RoundedBox(p, centre, half, half.y); }, light, shade, 7,
        centre + Vector2(-half.x + half.y * 0.8f, half.y * 0.45f),
        centre + Vector2(-half.x + half.y * 1.6f, half.y * 0.45f));
    return raster.WritePng((folder / file).string());
}

// A flat track with an ink outline: the switch's lit groove, or the cover over it when off.
bool Track(const std::filesystem::path& folder, const std::string& file, Color fill) {
    // Fixed for both fills, so the on and off pictures match in size and outline and can lie
    // exactly over each other.
    constexpr int kWidth = 200, kHeight = 104;
    const Vector2 centre(kWidth / 2.0f, kHeight / 2.0f);
    const Vector2 half(kWidth / 2.0f - 6, kHeight / 2.0f - 6);
    Raster raster(kWidth, kHeight);
    raster.Paint([&](Vector2 p) { return WithAlpha(fill, sdf::Coverage(sdf::RoundedBox(p, centre, half, half.y))); });
    raster.Paint([&](Vector2 p) {
        return WithAlpha(Color::white(), 0.5f * sdf::Coverage(sdf::Capsule(p, centre + Vector2(-half.x + 30, 22),
                                                                           centre + Vector2(half.x - 30, 22), 5)));
    });
    raster.Paint([&](Vector2 p) {
        // The size and the corner radius shrink by the same 3 pixels, which keeps the rim parallel
        // to the fill's edge around the ends.
        return WithAlpha(kInk, sdf::EdgeLine(sdf::RoundedBox(p, centre, half - Vector2(3, 3), half.y - 3), 6));
    });
    return raster.WritePng((folder / file).string());
}

bool Knob(const std::filesystem::path& folder) {
    constexpr int kSize = 96;
    const Vector2 centre(kSize / 2.0f, kSize / 2.0f + 3);
    const float radius = kSize / 2.0f - 10;
    Raster raster(kSize, kSize);
    // Here the circle's centre is moved instead of the sample point. The knob ends 13 pixels above
    // the bottom, so a drop of 5 and a fade of 4 still fit.
    raster.Paint([&](Vector2 p) { return Shadow(sdf::Circle(p, centre - Vector2(0, 5), radius), 8, 0.3f); });
    raster.Paint([&](Vector2 p) { return WithAlpha(Color::white(), sdf::Coverage(sdf::Circle(p, centre, radius))); });
    raster.Paint([&](Vector2 p) { return WithAlpha(kInk, sdf::EdgeLine(sdf::Circle(p, centre, radius - 3), 6)); });
    return raster.WritePng((folder / "settings_knob.png").string());
}

// A white card with a coloured header band, an ink rim and a soft shadow.
bool Card(const std::filesystem::path& folder, const std::string& file, int width, int height, int band,
          Color bandColor) {
    // Leaves 18 pixels free at the sides and top but 34 at the bottom, where the shadow drops 12
    // and fades over 9 more.
    const Vector2 centre(width / 2.0f, height / 2.0f + 8);
    const Vector2 half(width / 2.0f - 18, height / 2.0f - 26);
    const float radius = 56;
    Raster raster(width, height);
    auto card = [&](Vector2 p) { return sdf::RoundedBox(p, centre, half, radius); };
    raster.Paint([&](Vector2 p) { return Shadow(card(p + Vector2(0, 12)), 18, 0.25f); });
    raster.Paint([&](Vector2 p) { return WithAlpha(Color::white(), sdf::Coverage(card(p))); });
    // `band` is measured down from the card's top edge. For a height of 1080 the top is at y =
    // 1062, so a band of 170 ends at 892.
    const float bandBottom = centre.y + half.y - band;
    // The maximum keeps what is both in the card and above the band's lower edge, so the band
    // follows the rounded top corners.
    raster.Paint([&](Vector2 p) { return WithAlpha(bandColor, sdf::Coverage(std::max(card(p), bandBottom - p.y))); });
    raster.Paint([&](Vector2 p) { return WithAlpha(kInk, sdf::EdgeLine(card(p) + 3, 7)); });
    return raster.WritePng((folder / file).string());
}

// A white field with a lavender rim, for text inputs.
bool Field(const std::filesystem::path& folder) {
    constexpr int kWidth = 480, kHeight = 112;
    const Vector2 centre(kWidth / 2.0f, kHeight / 2.0f);
    const Vector2 half(kWidth / 2.0f - 8, kHeight / 2.0f - 8);
    Raster raster(kWidth, kHeight);
    raster.Paint(
        [&](Vector2 p) { return WithAlpha(Color::white(), sdf::Coverage(sdf::RoundedBox(p, centre, half, 30))); });
    raster.Paint([&](Vector2 p) {
        return WithAlpha(kLavenderShade, sdf::EdgeLine(sdf::RoundedBox(p, centre, half - Vector2(3, 3), 27), 6));
    });
    return raster.WritePng((folder / "settings_field.png").string());
}

// The debug switch: a rounded box, and the tick shown in it while on.
bool CheckBox(const std::filesystem::path& folder) {
    constexpr int kSize = 80;
    const Vector2 centre(kSize / 2.0f, kSize / 2.0f);
    // Box and tick are separate pictures of one size, so the tick lands in place when laid over
    // the box with the same rectangle.
    Raster box(kSize, kSize);
    box.Paint([&](Vector2 p) {
        return WithAlpha(Color::white(), sdf::Coverage(sdf::RoundedBox(p, centre, {32, 32}, 14)));
    });
    box.Paint([&](Vector2 p) { return WithAlpha(kInk, sdf::EdgeLine(sdf::RoundedBox(p, centre, {29, 29}, 11), 6)); });
    Raster tick(kSize, kSize);
    auto mark = [](Vector2 p) {
        return sdf::Union(sdf::Capsule(p, {22, 42}, {35, 28}, 7), sdf::Capsule(p, {35, 28}, {60, 56}, 7));
    };
    tick.Paint([&](Vector2 p) { return WithAlpha(kInk, sdf::Coverage(mark(p) - 3)); });
    tick.Paint([&](Vector2 p) { return WithAlpha(kMint, sdf::Coverage(mark(p))); });
    // When the box cannot be written, the tick is not attempted.
    return box.WritePng((folder / "debug_check_box.png").string()) &&
           tick.WritePng((folder / "debug_check_mark.png").string());
}

// Passes the icon on without the button's centre and radius, since these shapes carry their own
// coordinates for the 128 pixel size fixed here.
bool IconTile(const std::filesystem::path& folder, const std::string& file, Color light, Color shade,
              const Shape& icon) {
    return RoundButton(folder, file, 128, light, shade, [&](Raster& raster, Vector2, float) { Icon(raster, icon, 4); });
}

} // namespace

bool DrawSettingsArt(const std::filesystem::path& folder) {
    // Sized from the radius it is handed, unlike the tile icons, so it scales with the button; at
    // size 192 the teeth reach about 49 pixels.
    auto gear = [](Raster& raster, Vector2 centre, float radius) {
        Icon(
            raster, [&](Vector2 p) { return Gear(p, centre, radius * 0.62f); }, 6);
    };
    auto cross = [](Raster& raster, Vector2 centre, float radius) {
        Icon(
            raster, [&](Vector2 p) { return Cross(p, centre, radius * 0.32f, radius * 0.13f); }, 5);
    };
    // The shield carries an ink tick over its white.
    auto consent = [](Raster& raster, Vector2, float) {
        Icon(raster, Shield, 4);
        // Has to come after Icon, whose white fill would otherwise cover the tick.
        raster.Paint([](Vector2 p) { return WithAlpha(kInk, sdf::Coverage(ShieldTick(p))); });
    };
    // The && chain stops at the first failed write and returns false; pictures written before that
    // stay in the folder.
    return RoundButton(folder, "settings_gear.png", 192, kLavender, kLavenderShade, gear) &&
           RoundButton(folder, "settings_close.png", 128, kCoral, kCoralShade, cross) &&
           IconTile(folder, "settings_icon_sound.png", kButter, kButterShade, Speaker) &&
           IconTile(folder, "settings_icon_music.png", kCoral, kCoralShade, MusicNote) &&
           IconTile(folder, "settings_icon_vibration.png", kMint, kMintShade, Vibration) &&
           RoundButton(folder, "settings_icon_consent.png", 128, kLavender, kLavenderShade, consent) &&
           Track(folder, "settings_track_on.png", kMint) && Track(folder, "settings_track_off.png", kOffGrey) &&
           Knob(folder) && Card(folder, "settings_card.png", 880, 1080, 170, kLavender) && Field(folder) &&
           Pill(folder, "settings_button.png", 420, 136, kMint, kMintShade) &&
           Pill(folder, "debug_button.png", 200, 100, kButter, kButterShade) &&
           Card(folder, "debug_card.png", 1000, 1720, 150, kButter) && CheckBox(folder);
}

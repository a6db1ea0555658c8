// Draws the end-of-level screens' pictures into content/data/ui/: each set's picture in colour
// and in grey (under sets/), the shelf keeper's room, and the screens' cards, buttons, glow,
// spinner, marks and ribbon. Run by hand when a drawing changes; its output is committed.
// end_screen_art [output folder]
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <string>

#include "content/look/Sdf.h"
#include "content/look/ToonMaterial.h"
#include "content/templates/CollectionArt.h"
#include "tools/uiart/Raster.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kInk = ToonMaterial::kInk;
constexpr float kPi = std::numbers::pi_v<float>;

// Multiplies the colour's own alpha instead of replacing it, so a see-through colour stays
// see-through inside a shape.
Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }
Color Lighter(Color color, float amount) { return Color::LerpUnclamped(color, Color::white(), amount); }
Color Darker(Color color, float amount) { return Color::LerpUnclamped(color, kInk, amount); }

// The soft drop shadow every piece floats on.
void Shadow(Raster& raster, const std::function<float(Vector2)>& shape, Vector2 offset, float softness, float strength) {
    // Shapes are signed distances in pixels, negative inside. Subtracting the offset from the
    // pixel moves the shape by the offset. With softness 16 the shadow is full 8 pixels inside the
    // edge and gone 8 pixels outside; squaring leaves a quarter of the strength on the edge
    // itself.
    raster.Paint([&](Vector2 pixel) {
        float soft = std::clamp(0.5f - shape(pixel - offset) / softness, 0.0f, 1.0f);
        return WithAlpha(kInk, strength * soft * soft);
    });
}

void Fill(Raster& raster, const std::function<float(Vector2)>& shape, Color color) {
    raster.Paint([&](Vector2 pixel) { return WithAlpha(color, sdf::Coverage(shape(pixel))); });
}

void Outline(Raster& raster, const std::function<float(Vector2)>& shape, Color color, float width) {
    raster.Paint([&](Vector2 pixel) { return WithAlpha(color, sdf::EdgeLine(shape(pixel), width)); });
}

// Two-tone toon fill: the shade where the shape, shifted toward the light, no longer covers.
void Toon(Raster& raster, const std::function<float(Vector2)>& shape, Color light, Color shade, Vector2 towardLight) {
    raster.Paint([&](Vector2 pixel) {
        // Only the light and shade split uses the moved shape. The alpha below uses the unmoved
        // one, so the colour doesn't spill past the real edge. Shifting by {-7, 6} leaves the
        // shade along the right and the bottom.
        float lit = sdf::Coverage(shape(pixel - towardLight));
        return WithAlpha(Color::LerpUnclamped(shade, light, lit), sdf::Coverage(shape(pixel)));
    });
}

// An egg standing on its wide end: an ellipse whose top half is narrower.
float Egg(Vector2 p, Vector2 centre, Vector2 radii) {
    Vector2 q = p - centre;
    // Runs from 1 at the middle to 0.78 at the top; halfway up it is 0.89. Dividing x by it makes
    // the point look further out, which narrows the shape. The cap at 1 keeps the divisor from
    // shrinking further above the egg. The result is only roughly a distance in the top half.
    float narrow = q.y > 0 ? 1 - 0.22f * std::min(q.y / radii.y, 1.0f) : 1;
    return sdf::Ellipse({q.x / narrow, q.y}, {0, 0}, radii);
}

Color Grey(Color color) {
    // Weights the channels by how bright they look, then squeezes the result into a pale range:
    // black becomes 0.70 and white 0.90, with a touch more blue. The ink outline passes through
    // here too, so locked-looking contrast is low everywhere.
    float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    float g = 0.70f + 0.2f * luminance;
    return {g, g, g * 1.03f, color.a};
}

// One set's picture: its egg with the set's shell, cap and foil band, and a star on the band.
bool DrawSet(const SetArt& set, bool grey, const std::filesystem::path& folder) {
    constexpr int kWidth = 320, kHeight = 400;
    auto tone = [grey](Color color) { return grey ? Grey(color) : color; };
    // y points up here. The egg spans y 26 to 362, and its shadow reaches 10 pixels lower plus 8
    // of softness, down to 8, so nothing is cut off by the canvas. Check this sum when changing
    // the radii or the shadow.
    const Vector2 centre(kWidth / 2.0f, kHeight / 2.0f - 6);
    const Vector2 radii(118, 168);
    auto egg = [&](Vector2 p) { return Egg(p, centre, radii); };
    auto cap = [&](Vector2 p) {
        // A triangle wave between 0 and 10 that repeats every 52 pixels: 10 at x = 0, 0 at x = 26,
        // 10 again at x = 52. Adding 100 keeps the fmod argument positive and, being even, doesn't
        // shift the pattern.
        float zigzag = 10 * std::fabs(std::fmod(p.x / 26 + 100, 2.0f) - 1);
        return sdf::Subtract(egg(p), -(p.y - (centre.y + 62 + zigzag)));
    };
    auto band = [&](Vector2 p) { return std::max(egg(p), std::fabs(p.y - (centre.y - 18)) - 30); };
    auto star = [&](Vector2 p) { return sdf::Star(p, {centre.x, centre.y - 18}, 36, 0.5f); };
    const Vector2 light(-7, 6);
    Raster raster(kWidth, kHeight);
    // Layers go from back to front. The egg's outline comes last so that it covers the edges where
    // cap, band and shell meet the rim.
    Shadow(raster, egg, {6, -10}, 16, 0.25f);
    Toon(raster, egg, tone(Lighter(set.shell, 0.1f)), tone(Darker(set.shell, 0.18f)), light);
    Toon(raster, cap, tone(Lighter(set.cap, 0.1f)), tone(Darker(set.cap, 0.18f)), light);
    Toon(raster, band, tone(set.foil), tone(Darker(set.foil, 0.15f)), light);
    // Skips Grey on purpose of brightness: white would come out as 0.90 there, while 0.97 still
    // stands out from the greyed band.
    Fill(raster, star, grey ? Color(0.97f, 0.97f, 0.99f, 1) : Color::white());
    Outline(raster, star, tone(kInk), 5);
    raster.Paint([&](Vector2 pixel) {
        float gloss = sdf::Ellipse(pixel, centre + Vector2(-52, 70), {20, 36});
        return WithAlpha(Color::white(), 0.55f * sdf::Coverage(gloss));
    });
    Outline(raster, egg, tone(kInk), 8);
    std::string name = "set_" + set.setType + (grey ? "_grey" : "_colour") + ".png";
    // Expects the "sets" folder to be there already; main makes it before drawing.
    return raster.WritePng((folder / "sets" / name).string());
}

// One keeper's colours in its unlock picture.
struct KeeperArt {
    // Goes into the file name, as in keeper_pastel.png, so two keepers with one name would
    // overwrite each other.
    const char* name;
    Color wall, wallShade, floor, board, boardShade;
};

// main draws each row of this array, so a new row is enough for a new picture.
const KeeperArt kKeepers[] = {
    {"pastel", {1.0f, 0.86f, 0.90f, 1}, {0.95f, 0.76f, 0.84f, 1}, {0.86f, 0.78f, 0.98f, 1}, {1.0f, 0.93f, 0.80f, 1}, {0.90f, 0.78f, 0.62f, 1}},
    {"mint", {0.78f, 0.95f, 0.88f, 1}, {0.66f, 0.88f, 0.80f, 1}, {1.0f, 0.82f, 0.70f, 1}, {1.0f, 0.80f, 0.86f, 1}, {0.92f, 0.66f, 0.74f, 1}},
};

// The keeper's room: a wall in its colours with a window and two shelves of little toys.
bool DrawKeeper(const std::filesystem::path& folder, const KeeperArt& keeper) {
    constexpr int kWidth = 440, kHeight = 360;
    const Vector2 centre(kWidth / 2.0f, kHeight / 2.0f + 4);
    auto room = [&](Vector2 p) { return sdf::RoundedBox(p, centre, {190, 150}, 42); };
    // Cut from the room itself, so the floor follows its rounded bottom corners; it fills what
    // lies below y = 98.
    auto floor = [&](Vector2 p) { return std::max(room(p), p.y - (centre.y - 86)); };
    auto window = [&](Vector2 p) { return sdf::RoundedBox(p, centre + Vector2(96, 62), {52, 48}, 18); };
    // Makes a shape for a given height. The inner lambda copies y, because the parameter is gone
    // once the outer one returns; `centre` outlives both and can stay a reference.
    auto shelf = [&](float y) { return [&, y](Vector2 p) { return sdf::RoundedBox(p, {centre.x - 50, y}, {110, 9}, 6); }; };
    Raster raster(kWidth, kHeight);
    Shadow(raster, room, {6, -10}, 16, 0.25f);
    Toon(raster, room, keeper.wall, keeper.wallShade, {-8, 6});
    Fill(raster, floor, keeper.floor);
    Fill(raster, window, Color(0.70f, 0.88f, 1.0f, 1));
    raster.Paint([&](Vector2 pixel) {
        Vector2 c = centre + Vector2(96, 62);
        // The smaller distance joins an upright and a level bar into a cross, each 8 pixels wide.
        // Taking the larger of that and the window clips the cross to the pane. The centre must
        // match the one in `window`.
        float bars = std::min(std::fabs(pixel.x - c.x), std::fabs(pixel.y - c.y)) - 4;
        return WithAlpha(Color::white(), sdf::Coverage(std::max(bars, window(pixel))));
    });
    Outline(raster, window, kInk, 6);
    const Color toys[] = {{1.0f, 0.55f, 0.58f, 1}, {0.55f, 0.80f, 1.0f, 1}, {1.0f, 0.85f, 0.40f, 1},
                          {0.60f, 0.90f, 0.70f, 1}, {0.75f, 0.60f, 1.0f, 1}, {1.0f, 0.70f, 0.45f, 1}};
    for (int row = 0; row < 2; ++row) {
        // The shelves sit at y = 224 and y = 132.
        float y = centre.y + 40 - row * 92.0f;
        for (int i = 0; i < 3; ++i) {
            // A toy reaches down to y + 4 and the shelf up to y + 9, so the shelf, painted after
            // its toys, hides their lowest 5 pixels and they seem to stand on it.
            Vector2 toy(centre.x - 120 + i * 70.0f, y + 34);
            auto body = [toy](Vector2 p) { return Egg(p, toy, {22, 30}); };
            // Row and column pick one of the six colours; more rows or columns need a longer
            // array.
            Toon(raster, body, toys[row * 3 + i], Darker(toys[row * 3 + i], 0.2f), {-4, 3});
            Outline(raster, body, kInk, 5);
        }
        Toon(raster, shelf(y), keeper.board, keeper.boardShade, {0, 4});
        Outline(raster, shelf(y), kInk, 5);
    }
    Outline(raster, room, kInk, 9);
    return raster.WritePng((folder / (std::string("keeper_") + keeper.name + ".png")).string());
}

// A tall white card with a lavender rim; the screens tint it.
bool DrawCard(const std::filesystem::path& folder) {
    constexpr int kWidth = 720, kHeight = 860;
    const Vector2 centre(kWidth / 2.0f, kHeight / 2.0f + 8);
    auto card = [&](Vector2 p) { return sdf::RoundedBox(p, centre, {kWidth / 2.0f - 24, kHeight / 2.0f - 32}, 80); };
    Raster raster(kWidth, kHeight);
    Shadow(raster, card, {0, -12}, 18, 0.22f);
    Fill(raster, card, Color::white());
    // The rim's box is 10 pixels smaller on each side and so is its corner radius, 70 against 80.
    // That keeps the line at an even distance from the card's edge round the corners.
    raster.Paint([&](Vector2 pixel) {
        return WithAlpha(Color(0.84f, 0.78f, 0.98f, 1),
                         sdf::EdgeLine(sdf::RoundedBox(pixel, centre, {kWidth / 2.0f - 34, kHeight / 2.0f - 42}, 70), 7));
    });
    return raster.WritePng((folder / "end_card.png").string());
}

// A chunky pill with a darker lip below its face; white, for tinting.
bool DrawButton(const std::filesystem::path& folder) {
    constexpr int kWidth = 420, kHeight = 170;
    const Vector2 centre(kWidth / 2.0f, kHeight / 2.0f + 8);
    const Vector2 half(kWidth / 2.0f - 20, kHeight / 2.0f - 34);
    // A corner radius equal to half the height makes the ends full half circles.
    auto face = [&](Vector2 p) { return sdf::RoundedBox(p, centre, half, half.y); };
    auto lip = [&](Vector2 p) { return sdf::RoundedBox(p, centre - Vector2(0, 14), half, half.y); };
    Raster raster(kWidth, kHeight);
    // The lip is the lowest part, so it casts the shadow. It is filled before the face, which
    // leaves only a strip up to 14 pixels high showing beneath.
    Shadow(raster, lip, {0, -8}, 12, 0.25f);
    Fill(raster, lip, Color(0.72f, 0.70f, 0.78f, 1));
    Fill(raster, face, Color::white());
    raster.Paint([&](Vector2 pixel) {
        float gloss = sdf::RoundedBox(pixel, centre + Vector2(0, 26), {half.x - 40, 12}, 12);
        return WithAlpha(Color::white(), 0.7f * sdf::Coverage(gloss));
    });
    // Outlining the union draws one line round both parts, with none between face and lip.
    Outline(raster, [&](Vector2 p) { return sdf::Union(face(p), lip(p)); }, Color(0.45f, 0.40f, 0.55f, 1), 6);
    return raster.WritePng((folder / "end_button.png").string());
}

// Soft sun rays round a bright middle, for the unlock shine.
bool DrawGlow(const std::filesystem::path& folder) {
    constexpr int kSize = 512;
    const Vector2 centre(kSize / 2.0f, kSize / 2.0f);
    Raster raster(kSize, kSize);
    raster.Paint([&](Vector2 pixel) {
        Vector2 d = pixel - centre;
        // 1 at the middle of each side and more in the corners, where the clamps below bring the
        // alpha to 0.
        float r = d.magnitude() / (kSize / 2.0f);
        float angle = std::atan2(d.y, d.x);
        // The cosine repeats ten times round the circle, giving ten rays somewhat wider than the
        // gaps between them. The factor 40 makes their sides steep. The square root holds the
        // brightness out from the middle: still half at r = 0.75.
        float ray = sdf::Coverage((std::cos(angle * 10) - 0.35f) * 40) * std::sqrt(std::clamp(1 - r, 0.0f, 1.0f));
        // The core is gone at r = 0.625, so only rays remain beyond it. Near the middle ray and
        // core add up to more than 1, hence the final clamp.
        float core = std::pow(std::clamp(1 - r * 1.6f, 0.0f, 1.0f), 1.5f);
        return WithAlpha(Color::white(), std::clamp(0.85f * ray + core, 0.0f, 1.0f));
    });
    return raster.WritePng((folder / "end_glow.png").string());
}

// Eight dots round a ring, fading one after another: turned in 45-degree steps it spins.
bool DrawSpinner(const std::filesystem::path& folder) {
    constexpr int kSize = 128;
    const Vector2 centre(kSize / 2.0f, kSize / 2.0f);
    Raster raster(kSize, kSize);
    for (int i = 0; i < 8; ++i) {
        // Starts at the top and goes clockwise, since the angle falls by 45 degrees a step.
        float a = kPi / 2 - i * kPi / 4;
        Vector2 dot = centre + Vector2(std::cos(a), std::sin(a)) * 44;
        // Dividing by 9 and not 8 keeps the tail visible: the last dot still has an alpha of about
        // 0.22.
        raster.Paint([&](Vector2 pixel) { return WithAlpha(Color::white(), (1 - i / 9.0f) * sdf::Coverage(sdf::Circle(pixel, dot, 12))); });
    }
    return raster.WritePng((folder / "end_spinner.png").string());
}

// A round white mark with an ink symbol: "check", "close", "arrow" (pointing right).
bool DrawMark(const std::string& name, const std::function<float(Vector2, Vector2)>& symbol,
              const std::filesystem::path& folder) {
    constexpr int kSize = 160;
    const Vector2 centre(kSize / 2.0f, kSize / 2.0f + 4);
    auto disc = [&](Vector2 p) { return sdf::Circle(p, centre, 66); };
    Raster raster(kSize, kSize);
    Shadow(raster, disc, {0, -7}, 10, 0.25f);
    Toon(raster, disc, Color::white(), Color(0.88f, 0.86f, 0.94f, 1), {-5, 5});
    Outline(raster, disc, Color(0.45f, 0.40f, 0.55f, 1), 6);
    // The symbol is given the disc's centre and places its strokes relative to it, so moving the
    // disc moves both.
    Fill(raster, [&](Vector2 p) { return symbol(p, centre); }, kInk);
    return raster.WritePng((folder / ("end_" + name + ".png")).string());
}

// A ribbon with folded tails: the banners' and titles' band, white for tinting, or in colour
// for a panel whose own colour its screen fades.
bool DrawRibbon(const std::filesystem::path& folder, const std::string& name, Color face, Color tails) {
    constexpr int kWidth = 960, kHeight = 240;
    const Vector2 centre(kWidth / 2.0f, kHeight / 2.0f + 10);
    auto band = [&](Vector2 p) { return sdf::RoundedBox(p, centre, {kWidth / 2.0f - 110, 70}, 22); };
    auto tail = [&](Vector2 p) {
        // Folding x about the centre lets one tail shape serve both sides; the tails hang 26
        // pixels lower than the band.
        Vector2 q(std::fabs(p.x - centre.x) - (kWidth / 2.0f - 90), p.y - (centre.y - 26));
        float box = sdf::RoundedBox(q, {0, 0}, {70, 58}, 10);
        float notch = q.x - 40 + std::fabs(q.y) * 0.7f;
        return std::max(box, -notch);
    };
    Raster raster(kWidth, kHeight);
    Shadow(raster, [&](Vector2 p) { return sdf::Union(band(p), tail(p)); }, {0, -10}, 14, 0.22f);
    Fill(raster, tail, tails);
    Outline(raster, tail, Color(0.45f, 0.40f, 0.55f, 1), 6);
    Fill(raster, band, face);
    Outline(raster, band, Color(0.45f, 0.40f, 0.55f, 1), 7);
    return raster.WritePng((folder / (name + ".png")).string());
}

bool DrawMarks(const std::filesystem::path& folder) {
    // Strokes are capsules given by two end points and a radius. The two strokes share the point
    // (-8, -22), which makes a round joint. The furthest end is 40 from the centre, 51 with the
    // radius, so the tick stays inside the disc's 66.
    auto check = [](Vector2 p, Vector2 c) {
        return sdf::Union(sdf::Capsule(p, c + Vector2(-30, 2), c + Vector2(-8, -22), 11),
                          sdf::Capsule(p, c + Vector2(-8, -22), c + Vector2(32, 24), 11));
    };
    auto close = [](Vector2 p, Vector2 c) {
        return sdf::Union(sdf::Capsule(p, c + Vector2(-24, -24), c + Vector2(24, 24), 10),
                          sdf::Capsule(p, c + Vector2(-24, 24), c + Vector2(24, -24), 10));
    };
    auto arrow = [](Vector2 p, Vector2 c) {
        return sdf::Union(sdf::Capsule(p, c + Vector2(-12, 30), c + Vector2(18, 0), 12),
                          sdf::Capsule(p, c + Vector2(18, 0), c + Vector2(-12, -30), 12));
    };
    // Stops at the first picture that can't be written.
    return DrawMark("check", check, folder) && DrawMark("close", close, folder) && DrawMark("arrow", arrow, folder);
}

// The unlock badge: a chunky white star with a rim, tinted gold on the screen.
bool DrawBadge(const std::filesystem::path& folder) {
    constexpr int kSize = 220;
    const Vector2 centre(kSize / 2.0f, kSize / 2.0f);
    // Taking 10 off the distance grows the star by 10 pixels all round and rounds its points.
    // Shadow, fill and outline all use the grown shape.
    auto star = [&](Vector2 p) { return sdf::Star(p, centre, 84, 0.55f) - 10; };
    Raster raster(kSize, kSize);
    Shadow(raster, star, {0, -8}, 12, 0.25f);
    Toon(raster, star, Color::white(), Color(0.86f, 0.84f, 0.90f, 1), {-5, 5});
    Outline(raster, star, Color(0.45f, 0.40f, 0.55f, 1), 7);
    return raster.WritePng((folder / "end_badge.png").string());
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : TOYEGGS_UI_ART_DIR;
    // Also makes the output folder itself, along with missing parents.
    std::filesystem::create_directories(folder / "sets");
    bool ok = std::all_of(std::begin(kKeepers), std::end(kKeepers), [&](const KeeperArt& keeper) { return DrawKeeper(folder, keeper); }) &&
              DrawCard(folder) && DrawButton(folder) && DrawGlow(folder) && DrawSpinner(folder) &&
              DrawMarks(folder) && DrawBadge(folder) &&
              DrawRibbon(folder, "end_ribbon", Color::white(), Color(0.80f, 0.80f, 0.86f, 1)) &&
              DrawRibbon(folder, "end_ribbon_gold", Color(1.0f, 0.85f, 0.42f, 1), Color(0.93f, 0.70f, 0.30f, 1));
    // After a failure the loop runs on but draws nothing more. Pictures already written stay in
    // place, and the exit code is 1.
    for (const SetArt& set : CollectionArt::Sets()) ok = ok && DrawSet(set, false, folder) && DrawSet(set, true, folder);
    if (ok) std::cout << "end_screen_art: wrote the end screens' pictures to " << folder.string() << "\n";
    return ok ? 0 : 1;
}

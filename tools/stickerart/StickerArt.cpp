// Draws the four sticker sets into content/data/stickers/: die-cut stickers (a white margin,
// an ink outline, a glossy fill) of stars, hearts, faces and flowers, and the distance-field
// maps of the epic ones. Run by hand when a drawing changes; its output is committed.
//   sticker_art [output folder]
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "content/look/Sdf.h"
#include "content/look/ToonMaterial.h"
#include "tools/uiart/Raster.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr int kSize = 256;
constexpr int kMapSize = 128;
constexpr Vector2 kCentre{kSize / 2.0f, kSize / 2.0f};
constexpr float kMargin = 12;  // the white die-cut edge
constexpr float kOutline = 5;
constexpr Color kInk = ToonMaterial::kInk;
constexpr Color kWhite{1, 1, 1, 1};

Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// A distance to a shape in sticker pixels, negative inside.
using Shape = std::function<float(Vector2)>;

// Marks painted over the sticker's fill (eyes, petals' hearts...), each a shape and its colour.
struct Detail {
    Shape shape;
    Color color;
    bool outlined = false;
};

struct Sticker {
    std::string name;
    Shape shape;
    Color fill;
    std::vector<Detail> details;
    // Epic stickers also get a distance-field map, the glitter follows their outline.
    bool epic = false;
};

Vector2 Rotated(Vector2 p, Vector2 about, float degrees) {
    float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
    Vector2 d = p - about;
    return about + Vector2(c * d.x - s * d.y, s * d.x + c * d.y);
}

void PaintSticker(Raster& raster, const Sticker& sticker) {
    const Shape& shape = sticker.shape;
    // A soft shadow below the sticker, then its white margin.
    raster.Paint([&](Vector2 p) {
        float d = shape(p + Vector2(-3, 5)) - kMargin;
        return WithAlpha(Color(0.45f, 0.38f, 0.6f, 1), 0.22f * std::clamp(-d / 10 + 0.5f, 0.0f, 1.0f));
    });
    raster.Paint([&](Vector2 p) { return WithAlpha(kWhite, sdf::Coverage(shape(p) - kMargin)); });
    raster.Paint([&](Vector2 p) { return WithAlpha(kInk, sdf::Coverage(shape(p))); });
    raster.Paint([&](Vector2 p) {
        // Lighter towards the top left, as if lit.
        float lift = std::clamp((p.y - p.x) / kSize * 0.5f + 0.5f, 0.0f, 1.0f);
        return WithAlpha(Color::Lerp(sticker.fill * 0.92f, Color::Lerp(sticker.fill, kWhite, 0.3f), lift), sdf::Coverage(shape(p) + kOutline));
    });
    for (const Detail& detail : sticker.details) {
        if (detail.outlined) raster.Paint([&](Vector2 p) { return WithAlpha(kInk, sdf::Coverage(detail.shape(p) - 3)); });
        raster.Paint([&](Vector2 p) { return WithAlpha(detail.color, sdf::Coverage(detail.shape(p))); });
    }
    // A gloss streak inside the top left of the shape.
    raster.Paint([&](Vector2 p) {
        float inside = sdf::Coverage(shape(p) + kOutline + 10);
        float streak = sdf::Coverage(sdf::Ellipse(Rotated(p, {80, 180}, 35), {80, 180}, {34, 13}));
        return WithAlpha(kWhite, 0.5f * inside * streak);
    });
}

// The map's value is 0.5 on the outline, rising inside and falling outside over `spread` pixels.
void PaintDistanceMap(Raster& raster, const Shape& shape) {
    constexpr float kSpread = 24;
    float scale = static_cast<float>(kSize) / kMapSize;
    raster.Paint([&](Vector2 p) {
        float value = std::clamp(0.5f - shape(p * scale) / (2 * kSpread), 0.0f, 1.0f);
        return Color(value, value, value, 1);
    });
}

// Sticker shapes, each about the sticker's centre.
Shape StarShape(float radius, float degrees) {
    return [=](Vector2 p) { return sdf::Star(Rotated(p, kCentre, degrees), kCentre, radius, 0.45f) - 6; };
}
Shape HeartShape(Vector2 tip, float size) { return [=](Vector2 p) { return sdf::Heart(p, tip, size) - 4; }; }
Shape Disc(Vector2 centre, float radius) { return [=](Vector2 p) { return sdf::Circle(p, centre, radius); }; }
Shape Oval(Vector2 centre, Vector2 radii, float degrees = 0) {
    return [=](Vector2 p) { return sdf::Ellipse(Rotated(p, centre, -degrees), centre, radii); };
}
Shape Bar(Vector2 a, Vector2 b, float radius) { return [=](Vector2 p) { return sdf::Capsule(p, a, b, radius); }; }
Shape Joined(Shape a, Shape b) { return [=](Vector2 p) { return sdf::Union(a(p), b(p)); }; }
// `petals` round discs about the centre.
Shape Petals(int petals, float ring, float radius, float turn = 0) {
    return [=](Vector2 p) {
        float d = 1e9f;
        for (int i = 0; i < petals; ++i) {
            float a = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + turn) / petals;
            d = sdf::Union(d, sdf::Circle(p, kCentre + Vector2(std::cos(a), std::sin(a)) * ring, radius));
        }
        return d;
    };
}

constexpr Color kFaceInk{0.28f, 0.2f, 0.34f, 1};
constexpr Color kBlush{1.0f, 0.55f, 0.65f, 1};

// A face on a round sticker: its eyes and mouth drawn by the caller.
std::vector<Detail> Cheeks() {
    return {{Oval({72, 110}, {20, 12}), WithAlpha(kBlush, 0.8f)}, {Oval({184, 110}, {20, 12}), WithAlpha(kBlush, 0.8f)}};
}
Detail Eye(Vector2 at) { return {Oval(at, {13, 18}), kFaceInk}; }
// The lower half of a ring: a smile `width` across.
Detail Smile(Vector2 centre, float width) {
    return {[=](Vector2 p) {
                float ring = std::fabs(sdf::Circle(p, centre, width / 2)) - 5;
                return sdf::Subtract(ring, centre.y - p.y);
            },
            kFaceInk};
}

std::vector<std::vector<Sticker>> StickerSets() {
    const Color yellow{1.0f, 0.84f, 0.30f, 1}, pink{1.0f, 0.58f, 0.72f, 1}, mint{0.50f, 0.88f, 0.72f, 1},
        blue{0.50f, 0.70f, 1.0f, 1}, purple{0.72f, 0.58f, 1.0f, 1}, red{1.0f, 0.42f, 0.48f, 1}, orange{1.0f, 0.66f, 0.36f, 1};
    std::vector<Sticker> stars{
        {"sticker_star_yellow", StarShape(100, 0), yellow, {}, true},
        {"sticker_star_pink", StarShape(96, 12), pink, {}},
        {"sticker_star_mint", StarShape(96, -10), mint, {}},
        {"sticker_star_shooting", Joined(Bar({40, 70}, {150, 140}, 16), [](Vector2 p) { return sdf::Star(p, {160, 150}, 70, 0.45f) - 5; }),
         blue, {}},
        {"sticker_star_twin", Joined([](Vector2 p) { return sdf::Star(p, {95, 150}, 64, 0.45f) - 5; },
                                     [](Vector2 p) { return sdf::Star(Rotated(p, {170, 90}, 20), {170, 90}, 52, 0.45f) - 5; }),
         purple, {}},
        {"sticker_star_smile", StarShape(100, 0), orange, {Eye({105, 138}), Eye({151, 138}), Smile({128, 118}, 40)}},
    };
    std::vector<Sticker> hearts{
        {"sticker_heart_red", HeartShape({128, 28}, 175), red, {}, true},
        {"sticker_heart_pink", HeartShape({128, 30}, 170), pink, {}},
        {"sticker_heart_purple", HeartShape({128, 30}, 170), purple, {}},
        {"sticker_heart_twin", Joined(HeartShape({100, 60}, 120), HeartShape({170, 40}, 100)), pink, {}},
        {"sticker_heart_wings",
         Joined(HeartShape({128, 40}, 130), Joined(Oval({54, 168}, {44, 22}, 30), Oval({202, 168}, {44, 22}, -30))), blue, {}},
        {"sticker_heart_face", HeartShape({128, 28}, 175), red, {Eye({100, 140}), Eye({156, 140}), Smile({128, 118}, 44)}},
    };
    auto face = [&](const char* name, Color color, std::vector<Detail> details, bool epic = false) {
        std::vector<Detail> all = Cheeks();
        all.insert(all.end(), details.begin(), details.end());
        return Sticker{name, Disc(kCentre, 104), color, all, epic};
    };
    std::vector<Sticker> faces{
        face("sticker_face_happy", yellow, {Eye({96, 150}), Eye({160, 150}), Smile({128, 110}, 70)}),
        face("sticker_face_wink", orange, {Eye({96, 150}), {Bar({145, 150}, {178, 150}, 6), kFaceInk}, Smile({128, 110}, 70)}),
        face("sticker_face_love", pink,
             {{HeartShape({96, 125}, 40), red}, {HeartShape({160, 125}, 40), red}, Smile({128, 105}, 60)}, true),
        face("sticker_face_cool", blue,
             {{Joined(Oval({92, 150}, {34, 22}), Joined(Oval({164, 150}, {34, 22}), Bar({92, 160}, {164, 160}, 6))), kFaceInk},
              Smile({128, 100}, 56)}),
        face("sticker_face_tongue", mint,
             {Eye({96, 150}), Eye({160, 150}), Smile({128, 110}, 70), {Oval({140, 82}, {18, 20}), red, true}}),
        face("sticker_face_surprised", purple, {Eye({96, 150}), Eye({160, 150}), {Oval({128, 92}, {18, 24}), kFaceInk}}),
    };
    auto flower = [&](const char* name, int petals, Color petal, Color heart, bool epic = false) {
        return Sticker{name, Joined(Petals(petals, 62, 44), Disc(kCentre, 62)), petal,
                       {{Disc(kCentre, 40), heart, true}}, epic};
    };
    std::vector<Sticker> flowers{
        flower("sticker_flower_daisy", 8, Color(0.98f, 0.98f, 1.0f, 1), yellow),
        flower("sticker_flower_pink", 5, pink, Color(1.0f, 0.9f, 0.5f, 1)),
        flower("sticker_flower_sun", 12, yellow, orange, true),
        flower("sticker_flower_blue", 6, blue, Color(1.0f, 0.95f, 0.7f, 1)),
        {"sticker_flower_tulip",
         Joined(Bar({128, 30}, {128, 120}, 10),
                Joined([](Vector2 p) { return sdf::Subtract(sdf::Circle(p, {128, 150}, 66), 200 - p.y); },
                       Joined(Oval({95, 205}, {26, 42}, 15), Joined(Oval({161, 205}, {26, 42}, -15), Oval({128, 210}, {26, 44}))))),
         red, {}},
        {"sticker_flower_leaf", Oval(kCentre, {110, 62}, 35), mint, {{Bar({62, 80}, {194, 176}, 4), Color(0.35f, 0.7f, 0.5f, 1)}}},
    };
    return {stars, hearts, faces, flowers};
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : TOYEGGS_STICKER_ART_DIR;
    std::filesystem::create_directories(folder);
    int written = 0;
    for (const auto& set : StickerSets()) {
        for (const Sticker& sticker : set) {
            Raster picture(kSize, kSize);
            PaintSticker(picture, sticker);
            if (!picture.WritePng((folder / (sticker.name + ".png")).string())) return 1;
            ++written;
            if (!sticker.epic) continue;
            Raster map(kMapSize, kMapSize);
            PaintDistanceMap(map, sticker.shape);
            if (!map.WritePng((folder / (sticker.name + "_sdf.png")).string())) return 1;
            ++written;
        }
    }
    std::cout << "sticker_art: " << written << " pictures in " << folder.string() << "\n";
    return 0;
}

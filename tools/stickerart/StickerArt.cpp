// Draws one sticker set a toy theme into content/data/stickers/: six die-cut stickers (a white
// margin, an ink outline, a glossy fill, a soft shadow) of a star, a heart, a fruit, a face, a
// bolt and a flower in the theme's colours, and the epic one: a flip-book sheet of a twinkling
// star burst with the distance-field map its glitter runs along. Run by hand when a drawing
// changes; its output is committed.
//   sticker_art [output folder]
#include <algorithm>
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

// Every sticker is drawn on a 256-unit square; a sticker picture is 256 pixels, a flip-book
// frame 128 (four by four of them on a 512-pixel sheet) and a glitter map 128.
constexpr float kDesign = 256;
constexpr int kSize = 256;
constexpr int kFrameColumns = 4;
constexpr int kFrameRows = 4;
constexpr int kSheetSize = 512;
constexpr int kMapSize = 128;
constexpr Vector2 kCentre{kDesign / 2, kDesign / 2};
constexpr float kMargin = 12;  // the white die-cut edge
constexpr float kOutline = 5;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kInk = ToonMaterial::kInk;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kFaceInk{0.28f, 0.2f, 0.34f, 1};
constexpr Color kBlush{1.0f, 0.55f, 0.65f, 1};
constexpr Color kLeaf{0.42f, 0.78f, 0.45f, 1};
constexpr Color kStem{0.55f, 0.38f, 0.3f, 1};

Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// A distance to a shape in design units, negative inside.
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
};

Vector2 Rotated(Vector2 p, Vector2 about, float degrees) {
    float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    Vector2 d = p - about;
    return about + Vector2(c * d.x - s * d.y, s * d.x + c * d.y);
}

// Where a pixel of a picture falls: the sticker drawn there and the point of its design.
struct Spot {
    const Sticker* sticker;
    Vector2 p;
};
using Layout = std::function<Spot(Vector2 pixel)>;

// Paints every sticker of a layout; `unitsPerPixel` keeps the soft edges one pixel wide.
void PaintStickers(Raster& raster, const Layout& layout, float unitsPerPixel, size_t details) {
    auto cover = [unitsPerPixel](float distance) { return sdf::Coverage(distance / unitsPerPixel); };
    // A soft shadow below the sticker, then its white margin.
    raster.Paint([&](Vector2 pixel) {
        Spot s = layout(pixel);
        float d = s.sticker->shape(s.p + Vector2(-3, 5)) - kMargin;
        return WithAlpha(Color(0.45f, 0.38f, 0.6f, 1), 0.22f * std::clamp(-d / 10 + 0.5f, 0.0f, 1.0f));
    });
    raster.Paint([&](Vector2 pixel) {
        Spot s = layout(pixel);
        return WithAlpha(kWhite, cover(s.sticker->shape(s.p) - kMargin));
    });
    raster.Paint([&](Vector2 pixel) {
        Spot s = layout(pixel);
        return WithAlpha(kInk, cover(s.sticker->shape(s.p)));
    });
    raster.Paint([&](Vector2 pixel) {
        Spot s = layout(pixel);
        // Lighter towards the top left, as if lit.
        float lift = std::clamp((s.p.y - s.p.x) / kDesign * 0.5f + 0.5f, 0.0f, 1.0f);
        Color fill = s.sticker->fill;
        return WithAlpha(Color::Lerp(fill * 0.92f, Color::Lerp(fill, kWhite, 0.3f), lift),
                         cover(s.sticker->shape(s.p) + kOutline));
    });
    for (size_t i = 0; i < details; ++i) {
        raster.Paint([&](Vector2 pixel) {
            Spot s = layout(pixel);
            if (i >= s.sticker->details.size() || !s.sticker->details[i].outlined) return Color(0, 0, 0, 0);
            return WithAlpha(kInk, cover(s.sticker->details[i].shape(s.p) - 3));
        });
        raster.Paint([&](Vector2 pixel) {
            Spot s = layout(pixel);
            if (i >= s.sticker->details.size()) return Color(0, 0, 0, 0);
            const Detail& detail = s.sticker->details[i];
            return WithAlpha(detail.color, cover(detail.shape(s.p)));
        });
    }
    // A gloss streak inside the top left of the shape.
    raster.Paint([&](Vector2 pixel) {
        Spot s = layout(pixel);
        float inside = cover(s.sticker->shape(s.p) + kOutline + 10);
        float streak = cover(sdf::Ellipse(Rotated(s.p, {80, 180}, 35), {80, 180}, {34, 13}));
        return WithAlpha(kWhite, 0.5f * inside * streak);
    });
}

size_t MostDetails(const std::vector<Sticker>& stickers) {
    size_t most = 0;
    for (const Sticker& sticker : stickers) most = std::max(most, sticker.details.size());
    return most;
}

void PaintSticker(Raster& raster, const Sticker& sticker) {
    const float scale = kDesign / static_cast<float>(raster.width());
    PaintStickers(raster, [&](Vector2 pixel) { return Spot{&sticker, pixel * scale}; }, scale, sticker.details.size());
}

// Frame 0 in the top left, then along the rows, as the shaders play them.
void PaintSheet(Raster& raster, const std::vector<Sticker>& frames) {
    const float cell = static_cast<float>(kSheetSize) / kFrameColumns;
    const float scale = kDesign / cell;
    PaintStickers(
        raster,
        [&](Vector2 pixel) {
            int column = std::clamp(static_cast<int>(pixel.x / cell), 0, kFrameColumns - 1);
            int rowFromBottom = std::clamp(static_cast<int>(pixel.y / cell), 0, kFrameRows - 1);
            size_t frame = static_cast<size_t>((kFrameRows - 1 - rowFromBottom) * kFrameColumns + column);
            Vector2 local(pixel.x - column * cell, pixel.y - rowFromBottom * cell);
            return Spot{&frames[frame], local * scale};
        },
        scale, MostDetails(frames));
}

// The map's value is 0.5 on the outline, rising inside and falling outside over `spread` units.
void PaintDistanceMap(Raster& raster, const Shape& shape) {
    constexpr float kSpread = 24;
    float scale = kDesign / static_cast<float>(raster.width());
    raster.Paint([&](Vector2 p) {
        float value = std::clamp(0.5f - shape(p * scale) / (2 * kSpread), 0.0f, 1.0f);
        return Color(value, value, value, 1);
    });
}

// Sticker shapes, each about the sticker's centre.
Shape StarShape(Vector2 centre, float radius, float degrees) {
    return [=](Vector2 p) { return sdf::Star(Rotated(p, centre, degrees), centre, radius, 0.45f) - 6; };
}
Shape HeartShape(Vector2 tip, float size) { return [=](Vector2 p) { return sdf::Heart(p, tip, size) - 4; }; }
Shape Disc(Vector2 centre, float radius) { return [=](Vector2 p) { return sdf::Circle(p, centre, radius); }; }
Shape Oval(Vector2 centre, Vector2 radii, float degrees = 0) {
    return [=](Vector2 p) { return sdf::Ellipse(Rotated(p, centre, -degrees), centre, radii); };
}
Shape Bar(Vector2 a, Vector2 b, float radius) { return [=](Vector2 p) { return sdf::Capsule(p, a, b, radius); }; }
Shape Box(Vector2 centre, Vector2 half, float radius) {
    return [=](Vector2 p) { return sdf::RoundedBox(p, centre, half, radius); };
}
Shape Joined(Shape a, Shape b) { return [=](Vector2 p) { return sdf::Union(a(p), b(p)); }; }
// `petals` round discs about the centre.
Shape Petals(int petals, float ring, float radius, float turn = 0) {
    return [=](Vector2 p) {
        float d = 1e9f;
        for (int i = 0; i < petals; ++i) {
            float a = 2 * kPi * (static_cast<float>(i) + turn) / petals;
            d = sdf::Union(d, sdf::Circle(p, kCentre + Vector2(std::cos(a), std::sin(a)) * ring, radius));
        }
        return d;
    };
}
// A chunky zigzag bolt, its corners rounded.
Shape BoltShape() {
    return Joined(Bar({160, 226}, {104, 132}, 22), Joined(Bar({104, 132}, {156, 124}, 22), Bar({156, 124}, {96, 30}, 22)));
}
// A four-pointed twinkle: two thin crossed diamonds.
Shape Twinkle(Vector2 at, float size) {
    return Joined(Oval(at, {size * 0.22f, size}), Oval(at, {size, size * 0.22f}));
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
std::vector<Detail> Cheeks() {
    return {{Oval({72, 110}, {20, 12}), WithAlpha(kBlush, 0.8f)}, {Oval({184, 110}, {20, 12}), WithAlpha(kBlush, 0.8f)}};
}

enum class Fruit { Apple, Cherries, Pear };
enum class Face { Mask, Wizard, Jolly, Pumpkin, Square, Glasses };

// What a theme's stickers share: its colours and which fruit and face it draws.
struct Theme {
    std::string key;
    Color star, heart, fruit, face, bolt, petal, flowerHeart, epic;
    Fruit fruitKind;
    Face faceKind;
    int petals;
};

Sticker FruitSticker(const std::string& name, const Theme& theme) {
    switch (theme.fruitKind) {
    case Fruit::Cherries:
        return {name, Joined(Joined(Disc({86, 82}, 50), Disc({170, 82}, 50)), Oval({158, 204}, {36, 18}, 25)), theme.fruit,
                {{Bar({92, 126}, {128, 200}, 5), kStem}, {Bar({164, 126}, {128, 200}, 5), kStem},
                 {Oval({158, 204}, {30, 13}, 25), kLeaf}, {Oval({72, 100}, {12, 8}, 30), WithAlpha(kWhite, 0.7f)}}};
    case Fruit::Pear:
        return {name, Joined(Disc({128, 92}, 74), Joined(Disc({128, 168}, 46), Oval({168, 222}, {30, 14}, 30))), theme.fruit,
                {{Bar({128, 200}, {136, 232}, 6), kStem}, {Oval({168, 222}, {24, 10}, 30), kLeaf}}};
    case Fruit::Apple:
    default:
        return {name, Joined(Joined(Disc({100, 116}, 76), Disc({156, 116}, 76)), Oval({170, 218}, {34, 16}, 30)), theme.fruit,
                {{Bar({128, 182}, {138, 226}, 7), kStem}, {Oval({170, 218}, {28, 11}, 30), kLeaf}}};
    }
}

Sticker FaceSticker(const std::string& name, const Theme& theme) {
    std::vector<Detail> details = Cheeks();
    auto add = [&](std::vector<Detail> more) { details.insert(details.end(), more.begin(), more.end()); };
    Shape shape = Disc(kCentre, 104);
    switch (theme.faceKind) {
    case Face::Mask:  // a hero's eye mask
        add({{Joined(Oval({92, 150}, {38, 26}), Joined(Oval({164, 150}, {38, 26}), Bar({92, 152}, {164, 152}, 14))), kFaceInk},
             {Oval({92, 150}, {12, 10}), kWhite}, {Oval({164, 150}, {12, 10}), kWhite}, Smile({128, 104}, 66)});
        break;
    case Face::Wizard:  // starry eyes, wide open
        add({{StarShape({96, 150}, 26, 0), kFaceInk}, {StarShape({160, 150}, 26, 0), kFaceInk},
             {Oval({128, 92}, {16, 22}), kFaceInk}});
        break;
    case Face::Jolly:  // rosy and laughing, eyes shut
        add({Smile({96, 156}, 34), Smile({160, 156}, 34), Smile({128, 110}, 76), {Disc({128, 236}, 18), kWhite, true}});
        break;
    case Face::Pumpkin:  // a grinning lantern
        add({{StarShape({96, 150}, 24, 180), kFaceInk}, {StarShape({160, 150}, 24, 180), kFaceInk},
             {Joined(Box({128, 96}, {52, 12}, 10), Box({128, 84}, {30, 12}, 8)), kFaceInk},
             {Bar({128, 226}, {136, 246}, 9), kLeaf, true}});
        break;
    case Face::Square:  // a toy brick with a grin
        shape = Box(kCentre, {96, 96}, 26);
        add({{Box({94, 150}, {14, 18}, 6), kFaceInk}, {Box({162, 150}, {14, 18}, 6), kFaceInk}, Smile({128, 108}, 72)});
        break;
    case Face::Glasses:  // round glasses and a curly moustache
        add({{Joined(Disc({92, 150}, 30), Joined(Disc({164, 150}, 30), Bar({110, 156}, {146, 156}, 5))), kFaceInk},
             {Disc({92, 150}, 22), WithAlpha(kWhite, 0.85f)}, {Disc({164, 150}, 22), WithAlpha(kWhite, 0.85f)},
             Eye({96, 148}), Eye({168, 148}), {Joined(Oval({104, 96}, {30, 14}, 20), Oval({152, 96}, {30, 14}, -20)), kFaceInk}});
        break;
    }
    return {name, shape, theme.face, details};
}

std::vector<Sticker> PlainStickers(const Theme& theme) {
    const std::string prefix = "sticker_" + theme.key + "_";
    return {
        {prefix + "star", StarShape(kCentre, 100, 0), theme.star, {{StarShape(kCentre, 44, 0), WithAlpha(kWhite, 0.35f)}}},
        {prefix + "heart", HeartShape({128, 28}, 175), theme.heart, {}},
        FruitSticker(prefix + "fruit", theme),
        FaceSticker(prefix + "face", theme),
        {prefix + "bolt", BoltShape(), theme.bolt, {}},
        {prefix + "flower", Joined(Petals(theme.petals, 62, 44), Disc(kCentre, 62)), theme.petal,
         {{Disc(kCentre, 40), theme.flowerHeart, true}}},
    };
}

// The epic sticker's silhouette: a round badge, the same in every frame, so one map serves all.
Shape BadgeShape() { return Disc(kCentre, 100); }

// Frame `frame` of the burst: rays turning out from a star in the middle, twinkles blinking
// in and out around it, one full turn of each over the sheet so it loops without a jump.
Sticker EpicFrame(const Theme& theme, int frame, int frames) {
    const float t = static_cast<float>(frame) / static_cast<float>(frames);
    std::vector<Detail> details;
    constexpr int kRays = 8;
    for (int i = 0; i < kRays; ++i) {
        float a = 2 * kPi * (static_cast<float>(i) / kRays + t / kRays);
        Vector2 dir(std::cos(a), std::sin(a));
        float reach = 62 + 18 * (0.5f + 0.5f * std::sin(2 * kPi * (t * 2 + static_cast<float>(i % 2) * 0.5f)));
        details.push_back({Bar(kCentre + dir * 30, kCentre + dir * reach, 9), WithAlpha(Color(1.0f, 0.95f, 0.7f, 1), 0.75f)});
    }
    const Vector2 twinkles[] = {{62, 176}, {190, 182}, {70, 70}, {184, 66}, {128, 214}};
    for (size_t i = 0; i < std::size(twinkles); ++i) {
        float blink = 0.5f + 0.5f * std::sin(2 * kPi * (t + static_cast<float>(i) / std::size(twinkles)));
        details.push_back({Twinkle(twinkles[i], 6 + 16 * blink), WithAlpha(kWhite, 0.35f + 0.65f * blink)});
    }
    float pulse = 1 + 0.08f * std::sin(2 * kPi * t * 2);
    details.push_back({StarShape(kCentre, 46 * pulse, 360 * t / 5), Color(1.0f, 0.86f, 0.32f, 1), true});
    return {"sticker_" + theme.key + "_epic", BadgeShape(), theme.epic, details};
}

std::vector<Theme> Themes() {
    const Color red{1.0f, 0.40f, 0.42f, 1}, blue{0.40f, 0.62f, 1.0f, 1}, yellow{1.0f, 0.84f, 0.30f, 1},
        orange{1.0f, 0.62f, 0.28f, 1}, purple{0.66f, 0.50f, 0.98f, 1}, teal{0.36f, 0.80f, 0.84f, 1},
        magenta{0.92f, 0.48f, 0.86f, 1}, green{0.38f, 0.78f, 0.48f, 1}, snow{0.96f, 0.97f, 1.0f, 1},
        lime{0.62f, 0.90f, 0.36f, 1}, plum{0.45f, 0.36f, 0.62f, 1}, mustard{0.94f, 0.76f, 0.32f, 1},
        coral{1.0f, 0.52f, 0.48f, 1}, olive{0.62f, 0.72f, 0.38f, 1}, skin{1.0f, 0.84f, 0.70f, 1};
    return {
        {"heroes", yellow, red, red, skin, blue, blue, yellow, red, Fruit::Apple, Face::Mask, 5},
        {"mages", yellow, magenta, purple, teal, purple, magenta, yellow, purple, Fruit::Pear, Face::Wizard, 6},
        {"christmas", yellow, red, red, snow, green, red, yellow, green, Fruit::Cherries, Face::Jolly, 5},
        {"halloween", lime, purple, orange, orange, lime, purple, orange, plum, Fruit::Apple, Face::Pumpkin, 8},
        {"blocks", blue, red, green, yellow, orange, red, yellow, blue, Fruit::Cherries, Face::Square, 4},
        {"hipsters", mustard, coral, olive, teal, mustard, coral, snow, teal, Fruit::Pear, Face::Glasses, 7},
    };
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : TOYEGGS_STICKER_ART_DIR;
    std::filesystem::create_directories(folder);
    int written = 0;
    auto write = [&](const Raster& raster, const std::string& name) {
        if (!raster.WritePng((folder / (name + ".png")).string())) return false;
        ++written;
        return true;
    };
    for (const Theme& theme : Themes()) {
        for (const Sticker& sticker : PlainStickers(theme)) {
            Raster picture(kSize, kSize);
            PaintSticker(picture, sticker);
            if (!write(picture, sticker.name)) return 1;
        }
        std::vector<Sticker> frames;
        for (int frame = 0; frame < kFrameColumns * kFrameRows; ++frame)
            frames.push_back(EpicFrame(theme, frame, kFrameColumns * kFrameRows));
        Raster sheet(kSheetSize, kSheetSize);
        PaintSheet(sheet, frames);
        if (!write(sheet, frames.front().name)) return 1;
        Raster map(kMapSize, kMapSize);
        PaintDistanceMap(map, BadgeShape());
        if (!write(map, frames.front().name + "_sdf")) return 1;
    }
    std::cout << "sticker_art: " << written << " pictures in " << folder.string() << "\n";
    return 0;
}

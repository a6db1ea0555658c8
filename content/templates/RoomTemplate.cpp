/*
 * Builds a room from primitive shapes under one root, coloured by a `Theme`. The helpers share a
 * single coordinate frame: the floor's top at y = 0, the back wall's face at `kBack`, and the
 * viewer on the negative z side, so a smaller z brings a part forward. Walls and ornaments get
 * their colours through `Paint`, while the floor and rug go through `Ground`. `SetRoom` is added
 * to the root at the end and is handed the title plate that `AddTitle` returns.
 */
#include "content/templates/RoomTemplate.h"

#include <cmath>

#include "content/look/ClipMaterial.h"
#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/Figure.h"
#include "content/templates/LocalizedTextMesh.h"
#include "content/templates/SceneObjects.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/collection/SetRoom.h"
#include "game/collection/ShelfKeeperTitle.h"
#include "game/localization/LocalizationText.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kHeight = 12.5f, kBack = RoomTemplate::kBackWall, kFront = -2, kWidth = RoomTemplate::kWidth;
constexpr Color kSkirting{1.0f, 0.97f, 0.94f, 1};
constexpr Color kSky{0.72f, 0.88f, 1.0f, 1};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1};
// Where the keeper's title hangs: above the keeper on the wall.
constexpr Vector3 kTitleAt{0, 10.8f, kBack - 0.08f};

// Every surface its own material of this room, so the room's wipe moves only this room.
std::shared_ptr<engine::Material> Paint(const char* name, Color color) { return ClipMaterial::Create(name, color); }

// The ground the level plays on takes the toys' shadows, which the clip look does not; the
// shelves view, high on the wall, never sees it, so it need not follow the wipe.
std::shared_ptr<engine::Material> Ground(const char* name, Color color) {
    // Colour and gloss come from the toon look, and the outline width is then set to zero for
    // these flat surfaces underfoot.
    auto material = ToonMaterial::Plastic(name, color, 0.05f);
    material->SetFloat("_OutlineWidth", 0);
    return material;
}

// Boxes are placed by their centres, so each is pushed outward by half its thickness to bring the
// inner face onto the room's boundary. The floor's top lands at y = 0, the back wall's face at z =
// 3 and the left wall's at x = -4. The depth is 3 - (-2) = 5, centred on z = 0.5.
void AddShell(Figure& figure, const RoomTemplate::Theme& theme) {
    float depth = kBack - kFront;
    figure.Part("Floor", PrimitiveMesh::RoundedBox({kWidth, 0.2f, depth}, 0.05f), Ground("Floor", theme.floor),
                {0, -0.1f, (kBack + kFront) / 2});
    figure.Part("Back wall", PrimitiveMesh::RoundedBox({kWidth, kHeight, 0.2f}, 0.05f), Paint("Wall", theme.wall),
                {0, kHeight / 2, kBack + 0.1f});
    figure.Part("Left wall", PrimitiveMesh::RoundedBox({0.2f, kHeight, depth}, 0.05f), Paint("Side wall", theme.sideWall),
                {-kWidth / 2 - 0.1f, kHeight / 2, (kBack + kFront) / 2});
    auto skirting = Paint("Skirting", kSkirting);
    // The strip is 0.06 thick and centred 0.02 in front of the wall, so it sinks 0.01 into it and
    // leaves no gap. Its centre height of 0.09 is half its own, which rests it on the floor.
    figure.Part("Skirting", PrimitiveMesh::RoundedBox({kWidth, 0.18f, 0.06f}, 0.02f), skirting, {0, 0.09f, kBack - 0.02f});
    figure.Part("Skirting", PrimitiveMesh::RoundedBox({0.06f, 0.18f, depth}, 0.02f), skirting,
                {-kWidth / 2 + 0.02f, 0.09f, (kBack + kFront) / 2});
}

// The pattern starts above the level's view, so the level keeps its calm backdrop.
void AddWallpaper(Figure& figure, const RoomTemplate::Theme& theme) {
    auto paint = Paint("Wallpaper", theme.wallPattern);
    if (theme.wallpaper == RoomTemplate::Wallpaper::Stripes) {
        // A stripe is 12.5 - 3.4 = 9.1 tall and centred at 7.95, so it runs from 3.4 up to the
        // wall's top. Changing the 3.4 means changing it here and in the position below.
        auto stripe = PrimitiveMesh::RoundedBox({0.32f, kHeight - 3.4f, 0.02f}, 0.01f);
        for (int i = 0; i < 9; ++i)
            figure.Part("Stripe", stripe, paint, {-3.6f + i * 0.9f, 3.4f + (kHeight - 3.4f) / 2, kBack - 0.005f});
        return;
    }
    auto dot = PrimitiveMesh::Squash(*PrimitiveMesh::Sphere(0.12f), {1, 1, 0.15f});
    for (int row = 0; row < 14; ++row)
        for (int column = 0; column < 9; ++column) {
            // Odd rows shift by half a column. Their ninth dot would fall at 4.05, beyond the
            // wall's edge at 4, so the check below drops it and those rows have eight dots.
            const float x = -3.6f + column * 0.9f + (row % 2 ? 0.45f : 0.0f);
            if (x > 3.8f) continue;
            figure.Part("Dot", dot, paint, {x, 4.3f + row * 0.65f, kBack - 0.01f});
        }
}

void AddWindow(Figure& figure, const RoomTemplate::Theme& theme) {
    // The pane is the parent of the frame, sill and cloud, so their positions are measured from
    // its centre and they follow it when it moves.
    GameObject& window = figure.Part("Window", PrimitiveMesh::RoundedBox({1.6f, 1.4f, 0.06f}, 0.03f), Paint("Sky", kSky),
                                     {2.6f, 3.0f, kBack - 0.02f});
    auto frame = Paint("Window frame", kWhite);
    // Rails at 0.72 and posts at 0.82 straddle the pane's edges at 0.7 and 0.8, hiding them; the
    // post at 0 divides the window in two.
    for (float y : {-0.72f, 0.72f})
        figure.Part("Frame", PrimitiveMesh::RoundedBox({1.76f, 0.1f, 0.12f}, 0.04f), frame, {0, y, -0.03f}, {}, Vector3::one(), &window);
    for (float x : {-0.82f, 0.0f, 0.82f})
        figure.Part("Frame", PrimitiveMesh::RoundedBox({0.1f, 1.5f, 0.12f}, 0.04f), frame, {x, 0, -0.03f}, {}, Vector3::one(), &window);
    figure.Part("Sill", PrimitiveMesh::RoundedBox({1.9f, 0.1f, 0.22f}, 0.04f), Paint("Sill", theme.accent), {0, -0.8f, -0.08f}, {},
                Vector3::one(), &window);
    // A little cloud in the sky.
    auto cloud = Paint("Cloud", kWhite);
    // Flattened to a fifth of their depth, the puffs stand out only about 0.016 from the pane and
    // read as a flat cloud.
    for (const Vector3& puff : {Vector3(-0.45f, 0.2f, -0.02f), Vector3(-0.28f, 0.28f, -0.02f), Vector3(-0.12f, 0.2f, -0.02f)})
        figure.Part("Cloud", PrimitiveMesh::Sphere(0.13f), cloud, puff, {}, {1, 0.8f, 0.2f}, &window);
}

void AddFurnishings(Figure& figure, const RoomTemplate::Theme& theme) {
    // Scaling z by 0.6 turns the disc into an oval 3.8 wide and 2.28 deep. The ring gets the same
    // z scale to stay parallel to the rug's edge, and its flattened tube rises just above the
    // rug's top at 0.04.
    figure.Part("Rug", PrimitiveMesh::Cylinder(1.9f, 0.04f, 0.02f), Ground("Rug", theme.rug), {0, 0.02f, 0.4f}, {}, {1, 1, 0.6f});
    figure.Part("Rug ring", PrimitiveMesh::Torus(1.55f, 0.04f), Ground("Rug ring", Color(0.98f, 0.98f, 0.9f, 1)), {0, 0.03f, 0.4f}, {},
                {1, 0.4f, 0.6f});
    // A potted plant in the corner.
    figure.Part("Pot", PrimitiveMesh::Cylinder(0.3f, 0.5f, 0.06f), Paint("Pot", Color(1.0f, 0.66f, 0.55f, 1)), {-3.1f, 0.25f, 2.2f});
    auto leaf = Paint("Leaves", Color(0.52f, 0.84f, 0.55f, 1));
    for (const Vector3& at : {Vector3(-3.1f, 0.85f, 2.2f), Vector3(-2.9f, 1.15f, 2.25f), Vector3(-3.3f, 1.1f, 2.15f),
                              Vector3(-3.1f, 1.4f, 2.2f)})
        figure.Part("Leaf", PrimitiveMesh::Sphere(0.3f), leaf, at, {}, {1, 0.85f, 1});
    // A floor lamp on the right.
    auto lampPaint = Paint("Lamp", theme.accent);
    figure.Part("Lamp foot", PrimitiveMesh::Cylinder(0.3f, 0.08f, 0.03f), lampPaint, {3.2f, 0.04f, 1.6f});
    figure.Part("Lamp pole", PrimitiveMesh::Cylinder(0.04f, 2.2f, 0.02f), lampPaint, {3.2f, 1.1f, 1.6f});
    figure.Part("Lamp shade", PrimitiveMesh::Cone(0.45f, 0.7f), Paint("Shade", Color(1.0f, 0.94f, 0.75f, 1)), {3.2f, 2.3f, 1.6f}, {},
                {1, 0.7f, 1});
}

// A string of pennants high on the wall, hung in three swags.
void AddBunting(Figure& figure, const RoomTemplate::Theme& theme) {
    auto flag = PrimitiveMesh::Squash(*PrimitiveMesh::RoundedCone(0.16f, 0.36f, 0.03f), {1, 1, 0.25f});
    const int count = 17;
    for (int i = 0; i < count; ++i) {
        const float x = -3.6f + i * 0.45f;
        // How far along its 2.4-wide swag the pennant hangs, from 0 to 1. Adding 3.6 keeps the
        // input of `fmod` from going negative, and the 7.2 span makes three swags. For i = 8, x is
        // 0, swing is 0.5 and y is 12.5 - 0.6 - 0.35 = 11.55, the lowest point of the middle swag.
        const float swing = std::fmod(x + 3.6f, 2.4f) / 2.4f;
        const float y = kHeight - 0.6f - 0.35f * std::sin(swing * 3.14159f);
        // Colours repeat in order along the string. The list must not be empty, as the remainder
        // would then divide by zero.
        const Color colour = theme.bunting[static_cast<size_t>(i) % theme.bunting.size()];
        figure.Part("Pennant", flag, Paint("Pennant", colour), {x, y - 0.2f, kBack - 0.05f}, {180, 0, 0});
    }
}

// The keeper's name on a rounded plate above it: the plate pops in, the name fades in.
engine::Transform& AddTitle(Figure& figure, const RoomTemplate::Theme& theme) {
    GameObject& plate = figure.Part("Title", PrimitiveMesh::RoundedBox({3.2f, 0.8f, 0.12f}, 0.3f), Paint("Title plate", theme.plate),
                                    kTitleAt);
    // The rim is the plate's child and so scales along with it. The name hangs on the root
    // instead, slightly in front, and does not take on the plate's scale.
    figure.Part("Title rim", PrimitiveMesh::RoundedBox({3.36f, 0.96f, 0.08f}, 0.36f), Paint("Title rim", theme.accent),
                {0, 0, 0.05f}, {}, Vector3::one(), &plate);
    GameObject& name = SceneObjects::Child(figure.root().transform(), "Title name", kTitleAt + Vector3(0, 0, -0.1f));
    auto& keeperTitle = name.AddComponent<ShelfKeeperTitle>();
    auto& text = name.AddComponent<engine::TextMesh>();
    text.SetFontStyle(engine::FontStyle::Bold);
    text.SetCharacterSize(0.05f);
    text.SetAnchor(engine::TextAnchor::MiddleCenter);
    // The name starts in its final colour with zero alpha, so it cannot be seen until something
    // raises the alpha.
    Color hidden = theme.titleText;
    hidden.a = 0;
    text.SetColor(hidden);
    keeperTitle.secondNameTMP = &text;

    GameObject& localized = SceneObjects::Child(name.transform(), "Localized");
    auto& label = localized.AddComponent<engine::Text>();
    label.SetRaycastTarget(false);
    auto& localization = localized.AddComponent<Localization::LocalizationText>();
    // The mirror copies nothing until all three of its references are set. The translated text
    // goes from the localization to the label and from there to the mesh.
    auto& mirror = localized.AddComponent<LocalizedTextMesh>();
    mirror.localization = &localization;
    mirror.source = &label;
    mirror.target = &text;
    keeperTitle.localizationTitle = &localization;
    return plate.transform();
}

} // namespace

// The values fill `Theme` by position, in the order its fields are declared. Many of them are
// colours, so reordering the fields would still compile and silently repaint the room. The theme
// is built on the first call and the same object is returned afterwards.
const RoomTemplate::Theme& RoomTemplate::Pastel() {
    static const Theme theme{"SetRoom_Pastel",
                             Color(0.98f, 0.80f, 0.85f, 1),
                             Color(1.0f, 0.90f, 0.93f, 1),
                             Wallpaper::Dots,
                             Color(0.90f, 0.80f, 0.96f, 1),
                             Color(0.97f, 0.86f, 0.72f, 1),
                             Color(0.66f, 0.90f, 0.82f, 1),
                             Color(0.75f, 0.70f, 0.95f, 1),
                             {Color(0.62f, 0.78f, 1.0f, 1), Color(1.0f, 0.85f, 0.42f, 1), Color(0.55f, 0.86f, 0.80f, 1)},
                             Color(1.0f, 0.97f, 0.92f, 1),
                             Color(0.85f, 0.40f, 0.58f, 1)};
    return theme;
}

// Filled by position like the other theme, but with stripes in place of dots.
const RoomTemplate::Theme& RoomTemplate::Mint() {
    static const Theme theme{"SetRoom_Mint",
                             Color(0.74f, 0.92f, 0.85f, 1),
                             Color(0.86f, 0.97f, 0.92f, 1),
                             Wallpaper::Stripes,
                             Color(0.70f, 0.84f, 0.96f, 1),
                             Color(0.93f, 0.82f, 0.66f, 1),
                             Color(1.0f, 0.78f, 0.66f, 1),
                             Color(1.0f, 0.62f, 0.62f, 1),
                             {Color(1.0f, 0.66f, 0.74f, 1), Color(1.0f, 0.96f, 0.86f, 1), Color(0.98f, 0.80f, 0.40f, 1)},
                             Color(1.0f, 0.99f, 0.95f, 1),
                             Color(0.22f, 0.60f, 0.55f, 1)};
    return theme;
}

// The helpers up to the bunting need nothing but the figure and the theme. The title's transform
// is kept because `SetRoom` needs it below.
GameObject& RoomTemplate::Build(const Theme& theme) {
    Figure figure(theme.name);
    AddShell(figure, theme);
    AddWallpaper(figure, theme);
    AddWindow(figure, theme);
    AddFurnishings(figure, theme);
    AddBunting(figure, theme);
    engine::Transform& title = AddTitle(figure, theme);
    // Last, so it finds every surface's material when it starts.
    figure.root().AddComponent<SetRoom>().titleObjects.emplace_back(&title);
    return figure.root();
}

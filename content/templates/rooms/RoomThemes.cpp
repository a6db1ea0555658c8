/*
 * Holds the list of room themes and the functions that furnish them. Each furnishing function
 * writes only to the `RoomPlan` it is given, mostly through the small helpers at the top, and is
 * not run when the list is made: the list stores it, and the room builder calls it when it plans
 * that theme's shapes. Positions are in room space, with the floor at y = 0 and the viewer toward
 * -Z, unless a parent piece is passed; then they are measured from the parent's own origin, before
 * its scale and rotation.
 */
#include "content/templates/rooms/RoomThemes.h"

#include <algorithm>
#include <cmath>

#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/rooms/RoomBuilder.h"
#include "engine/math/Mathf.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Piece = RoomPlan::Piece;

namespace {

// The inner faces of the two walls. Things hung on the back wall step toward smaller z from here,
// and things on the left wall toward larger x.
constexpr float kBackFace = RoomBuilder::kBack;
constexpr float kLeftFace = -RoomBuilder::kHalfWidth;
constexpr Color kWhite{1.0f, 0.98f, 0.96f, 1};
constexpr Color kLeaf{0.52f, 0.84f, 0.55f, 1};
constexpr Color kWood{0.90f, 0.70f, 0.55f, 1};

// Four places clear of the corners, where the props stand, each well outside the others'
// magnet spheres.
const std::vector<Vector3> kFourPlaces{{-0.95f, 0, -0.42f}, {0.2f, 0, 0.3f}, {1.15f, 0, -0.45f}, {-0.8f, 0, 0.82f}};

// `at` is the centre of the box, so one standing on the floor needs y at half its height. The edge
// rounding is 22% of the shortest side, which keeps it under the half side where opposite edges
// would meet. Each call plans its own mesh and paint, so nothing is shared between two boxes.
Piece Box(RoomPlan& f, const char* name, Vector3 size, Color color, Vector3 at, Vector3 euler = {},
          const Piece* parent = nullptr) {
    const float radius = std::min({size.x, size.y, size.z}) * 0.22f;
    return f.Part(name, PrimitiveMesh::RoundedBox(size, radius), f.Plastic(name, color, 0.3f), at, euler,
                  Vector3::one(), parent);
}

// `scale` squashes or stretches the sphere, and anything hung on the returned piece is scaled with
// it.
Piece Ball(RoomPlan& f, const char* name, float radius, Color color, Vector3 at, Vector3 scale = Vector3::one(),
           const Piece* parent = nullptr) {
    return f.Part(name, PrimitiveMesh::Sphere(radius), f.Plastic(name, color, 0.45f), at, {}, scale, parent);
}

// Like `Ball`, but in the glow finish, which takes no gloss. It serves for lamps and flames and
// also for flat, bright shapes such as stars and clouds.
Piece Light(RoomPlan& f, const char* name, float radius, Color color, Vector3 at, Vector3 scale = Vector3::one(),
            const Piece* parent = nullptr) {
    return f.Part(name, PrimitiveMesh::Sphere(radius), f.Glow(name, color), at, {}, scale, parent);
}

// `base` is the foot of the post, unlike the centre that `Box` takes. The piece's origin is still
// its middle, so children are measured from there: on a post 1.05 high the top is at y = 0.525.
Piece Post(RoomPlan& f, const char* name, float radius, float height, Color color, Vector3 base,
           const Piece* parent = nullptr) {
    return f.Part(name, PrimitiveMesh::Cylinder(radius, height, std::min(radius, height) * 0.3f),
                  f.Plastic(name, color, 0.3f), base + Vector3(0, height / 2, 0), {}, Vector3::one(), parent);
}

// A pane on the back wall with a chunky white frame and a cross bar; what shows through it is
// the caller's, in the pane's space (its face toward the room at z = -0.02).
Piece BackWindow(RoomPlan& f, Vector3 centre, Vector2 size, Color sky) {
    // The pane is 0.04 thick and centred 0.01 in front of the wall, so its back is sunk 0.01 into
    // the wall and its face stands 0.02 out. `centre.z` is not used.
    const Piece pane = f.Part("Window", PrimitiveMesh::RoundedBox({size.x, size.y, 0.04f}, 0.02f), f.Glow("Sky", sky),
                              {centre.x, centre.y, kBackFace - 0.01f});
    auto frame = f.Plastic("Window frame", kWhite, 0.4f);
    for (float y : {-size.y / 2, size.y / 2})
        f.Part("Frame", PrimitiveMesh::RoundedBox({size.x + 0.1f, 0.08f, 0.08f}, 0.035f), frame, {0, y, -0.03f}, {},
               Vector3::one(), &pane);
    // The middle value is the upright bar across the pane. The frame reaches to z = -0.07, so
    // shapes laid on the pane at about -0.03 stay behind its front as long as they are thin.
    for (float x : {-size.x / 2, 0.0f, size.x / 2})
        f.Part("Frame", PrimitiveMesh::RoundedBox({0.08f, size.y + 0.06f, 0.08f}, 0.035f), frame, {x, 0, -0.03f}, {},
               Vector3::one(), &pane);
    f.Part("Sill", PrimitiveMesh::RoundedBox({size.x + 0.22f, 0.07f, 0.16f}, 0.03f), frame, {0, -size.y / 2 - 0.06f, -0.07f}, {},
           Vector3::one(), &pane);
    return pane;
}

// A plank along the back wall at `at`, its top at `at.y`.
void WallShelf(RoomPlan& f, Vector3 at, float width, Color color) {
    // `at.z` is not used. The plank is 0.22 deep and centred 0.11 from the wall, so its back edge
    // touches the wall, and things set on it are best centred at the same 0.11.
    Box(f, "Wall shelf", {width, 0.06f, 0.22f}, color, {at.x, at.y - 0.03f, kBackFace - 0.11f});
}

Piece Rug(RoomPlan& f, Vector3 at, float radius, Color color, Vector3 scale = Vector3::one()) {
    // Raised by half its 0.025 thickness so that it lies on the floor instead of half in it.
    const Piece rug = f.Part("Rug", PrimitiveMesh::Cylinder(radius, 0.025f, 0.012f), f.Plastic("Rug", color, 0.05f),
                             at + Vector3(0, 0.0125f, 0), {}, scale);
    // The ring hangs on the rug, so it takes the rug's stretch as well and stays at 80% of the way
    // to the edge on an oval rug.
    f.Part("Rug ring", PrimitiveMesh::Torus(radius * 0.8f, 0.018f), f.Plastic("Rug ring", kWhite, 0.05f),
           {0, 0.012f, 0}, {}, {1, 0.4f, 1}, &rug);
    return rug;
}

// Something hung on the left wall, facing into the room: a round plaque of `radius`.
Piece LeftWallDisc(RoomPlan& f, const char* name, float radius, Color color, Vector3 at) {
    // The quarter turn about Z lays the cylinder's axis along X, so its flat side faces the room.
    // At 0.05 thick and centred 0.03 from the wall it clears the wall by 0.005. `at.x` is not
    // used.
    return f.Part(name, PrimitiveMesh::Cylinder(radius, 0.05f, 0.02f), f.Plastic(name, color, 0.35f),
                  {kLeftFace + 0.03f, at.y, at.z}, {0, 0, 90});
}

Piece Plant(RoomPlan& f, Vector3 at, Color pot, float size) {
    // `size` scales the pot and leaves together, with the pot raised by half its height to stand
    // on `at`. At size 1.6 the pot is 0.416 high with a radius of 0.256.
    const Piece base = f.Part("Pot", PrimitiveMesh::Cylinder(0.16f * size, 0.26f * size, 0.04f),
                              f.Plastic("Pot", pot, 0.4f), at + Vector3(0, 0.13f * size, 0));
    auto leaf = PrimitiveMesh::Teardrop(0.09f * size, 0.42f * size, 0.02f);
    auto green = f.Plastic("Leaf", kLeaf, 0.35f);
    // Six leaves at steps of 60 degrees go once round the pot. Their tilt alternates between 22
    // and 30 degrees so the plant does not look like a regular wheel. One mesh and one paint serve
    // all six.
    for (int i = 0; i < 6; ++i) {
        const float turn = 60.0f * static_cast<float>(i);
        f.Part("Leaf", leaf, green, {0, 0.3f * size, 0}, {0, turn, 22.0f + 8.0f * static_cast<float>(i % 2)}, {1, 1, 0.45f},
               &base);
    }
    return base;
}

// ---- Heroes: a sunny den with the city outside, a podium with a trophy and a cape on its stand.
void FurnishHeroes(RoomPlan& f) {
    const Piece window = BackWindow(f, {0.55f, 1.2f, 0}, {1.1f, 0.72f}, Color(0.74f, 0.90f, 1.0f, 1));
    const Color towers[] = {
        {0.62f, 0.70f, 0.98f, 1}, {0.98f, 0.72f, 0.78f, 1}, {0.70f, 0.88f, 0.84f, 1}, {0.98f, 0.86f, 0.55f, 1}};
    // (i * 7) % 3 gives 0, 1, 2, 0, so the towers are 0.22, 0.32, 0.42 and 0.22 high. Their feet
    // stay on the pane's lower edge at -0.36, half of the window's 0.72, so a new window height
    // needs a new value here.
    for (int i = 0; i < 4; ++i) {
        const float h = 0.22f + 0.1f * static_cast<float>((i * 7) % 3);
        Box(f, "Tower", {0.2f, h, 0.02f}, towers[i], {-0.39f + 0.26f * static_cast<float>(i), -0.36f + h / 2, -0.025f}, {},
            &window);
    }
    // Flattened to 30% in depth: it reaches z = -0.051 and so stays behind the front of the frame
    // at -0.07.
    Light(f, "Sun", 0.07f, Color(1.0f, 0.92f, 0.5f, 1), {0.36f, 0.2f, -0.03f}, {1, 1, 0.3f}, &window);

    const Piece shield = LeftWallDisc(f, "Shield", 0.3f, Color(1.0f, 0.52f, 0.55f, 1), {0, 1.15f, 0.1f});
    f.Part("Shield ring", PrimitiveMesh::Cylinder(0.22f, 0.06f, 0.02f), f.Plastic("Shield ring", kWhite, 0.4f),
           {0, 0.01f, 0}, {}, Vector3::one(), &shield);
    Light(f, "Shield star", 0.12f, Color(1.0f, 0.88f, 0.4f, 1), {0, 0.04f, 0}, {1, 0.4f, 1}, &shield);

    // The podium in the back corner.
    const Color steps[] = {{0.98f, 0.86f, 0.45f, 1}, {0.78f, 0.84f, 0.96f, 1}, {1.0f, 0.70f, 0.55f, 1}};
    const float heights[] = {0.36f, 0.24f, 0.16f};
    const float xs[] = {1.2f, 0.88f, 1.5f};
    // The three arrays are read by the same index. The tallest step is in the middle at x = 1.2,
    // and half of each height as y stands the step on the floor.
    for (int i = 0; i < 3; ++i) Box(f, "Podium", {0.3f, heights[i], 0.34f}, steps[i], {xs[i], heights[i] / 2, 1.05f});
    // The profile is given as radius and height from the foot up, starting and ending on the axis
    // so the shape is closed. The last point drops to 0.3, below the rim at 0.32, which hollows
    // the top. The y of 0.36 is the height of the middle podium step and must change with it.
    const Piece cup =
        f.Part("Trophy",
               PrimitiveMesh::Lathe(
                   {{0, 0}, {0.09f, 0.01f}, {0.03f, 0.06f}, {0.03f, 0.12f}, {0.13f, 0.2f}, {0.14f, 0.32f}, {0, 0.3f}}, "Trophy"),
               f.Plastic("Gold", Color(1.0f, 0.82f, 0.35f, 1), 0.8f), {1.2f, 0.36f, 1.05f});
    Light(f, "Trophy star", 0.05f, kWhite, {0, 0.42f, 0}, Vector3::one(), &cup);

    // A cape hung on a stand by the window.
    const Piece stand = Post(f, "Cape stand", 0.03f, 1.05f, Color(0.55f, 0.62f, 0.95f, 1), {-1.35f, 0, 1.1f});
    f.Part("Cape", PrimitiveMesh::Teardrop(0.22f, 0.62f, 0.06f), f.Plastic("Cape", Color(1.0f, 0.48f, 0.5f, 1), 0.3f),
           {0, 0.12f, -0.05f}, {180, 0, 0}, {1, 1, 0.35f}, &stand);
    // The stand's top is 0.525 above its middle, so at 0.55 the knob covers the end of the post.
    Ball(f, "Stand knob", 0.06f, Color(1.0f, 0.86f, 0.4f, 1), {0, 0.55f, 0}, Vector3::one(), &stand);

    // A dumbbell left on the floor.
    const Piece bar = f.Part("Dumbbell", PrimitiveMesh::Cylinder(0.025f, 0.3f, 0.01f), f.Plastic("Bar", kWhite, 0.5f),
                             {-1.45f, 0.07f, -0.92f}, {0, 30, 90});
    // The bar is laid flat by its turn about Z, so offsets along its local Y run along its length
    // and ±0.15 are its two ends. The bar is 0.07 above the floor, equal to the weights' radius,
    // so they rest on it.
    for (float y : {-0.15f, 0.15f}) Ball(f, "Weight", 0.07f, Color(0.45f, 0.62f, 1.0f, 1), {0, y, 0}, Vector3::one(), &bar);
    // Centred on the second of `kFourPlaces`, so the rug lies under that place; move the two
    // together.
    Rug(f, {0.2f, 0, 0.3f}, 0.55f, Color(0.62f, 0.76f, 1.0f, 1), {1.3f, 1, 1});
}

// ---- Mages: a violet study by night, a round window with the moon, books and a bubbling cauldron.
void FurnishMages(RoomPlan& f) {
    // Turned a quarter about X to face the room. In the window's own space local Y is now depth,
    // with negative values toward the viewer, and local +Z points down the wall.
    const Piece window =
        f.Part("Round window", PrimitiveMesh::Cylinder(0.42f, 0.04f, 0.015f),
               f.Glow("Night", Color(0.45f, 0.45f, 0.85f, 1)), {0.45f, 1.2f, kBackFace - 0.01f}, {90, 0, 0});
    f.Part("Window rim", PrimitiveMesh::Torus(0.42f, 0.05f), f.Plastic("Rim", Color(1.0f, 0.86f, 0.5f, 1), 0.5f),
           {0, 0, 0}, {}, Vector3::one(), &window);
    Light(f, "Moon", 0.12f, Color(1.0f, 0.95f, 0.7f, 1), {0.14f, -0.03f, 0.12f}, {1, 0.3f, 1}, &window);
    // The y of -0.03 puts the stars just in front of the glass, whose face is at -0.02; x and z
    // spread them over the disc.
    for (const Vector3& star : {Vector3(-0.2f, -0.03f, -0.15f), Vector3(-0.08f, -0.03f, 0.22f), Vector3(0.22f, -0.03f, -0.2f)})
        Light(f, "Star", 0.035f, Color(1.0f, 1.0f, 0.85f, 1), star, {1, 0.4f, 1}, &window);

    // The bookcase in the back corner.
    const Piece shelf = Box(f, "Bookcase", {0.7f, 1.3f, 0.32f}, Color(0.70f, 0.55f, 0.90f, 1), {1.25f, 0.65f, 1.12f});
    const Color covers[] = {{1.0f, 0.62f, 0.70f, 1}, {0.55f, 0.85f, 0.95f, 1}, {1.0f, 0.88f, 0.5f, 1}, {0.62f, 0.90f, 0.66f, 1}};
    // The bookcase is one solid box with its front at z = -0.16. Boards reach -0.19 and books
    // -0.17, so only their front edges show, and pushing either back would hide it inside the box.
    for (int row = 0; row < 3; ++row) {
        const float y = -0.42f + 0.38f * static_cast<float>(row);
        Box(f, "Board", {0.64f, 0.04f, 0.3f}, kWhite, {0, y - 0.14f, -0.04f}, {}, &shelf);
        // Adding the row to the index shifts the heights and colours along by one on each shelf,
        // so no two rows look alike. In row 1 the last book takes height step 4 % 3 = 1, which is
        // 0.25, and cover 4 % 4 = 0. Only that last book leans.
        for (int i = 0; i < 4; ++i)
            Box(f, "Book", {0.1f, 0.22f + 0.03f * static_cast<float>((i + row) % 3), 0.22f}, covers[(i + row) % 4],
                {-0.22f + 0.13f * static_cast<float>(i), y, -0.06f}, {0, 0, i == 3 ? -12.0f : 0.0f}, &shelf);
    }

    // The cauldron with its green glow.
    const Piece pot = Ball(f, "Cauldron", 0.24f, Color(0.42f, 0.40f, 0.58f, 1), {-1.3f, 0.2f, 1.0f}, {1, 0.8f, 1});
    // The pot is squashed to 80% in height and its children with it: the rim's 0.19 comes out
    // 0.152 above the pot's centre.
    f.Part("Cauldron rim", PrimitiveMesh::Torus(0.19f, 0.04f), f.Plastic("Rim", Color(0.55f, 0.52f, 0.72f, 1), 0.5f),
           {0, 0.19f, 0}, {}, Vector3::one(), &pot);
    // The flattened sphere, 0.18 in radius, is wider than the rim's 0.15 opening, so its edge is
    // hidden under the rim and it reads as a liquid surface.
    Light(f, "Brew", 0.18f, Color(0.6f, 1.0f, 0.6f, 1), {0, 0.17f, 0}, {1, 0.2f, 1}, &pot);
    for (const Vector3& bubble : {Vector3(0.05f, 0.3f, 0), Vector3(-0.08f, 0.38f, 0.04f), Vector3(0.02f, 0.48f, -0.03f)})
        Light(f, "Bubble", 0.035f, Color(0.7f, 1.0f, 0.72f, 1), bubble, Vector3::one(), &pot);

    // The crystal ball on its little stand.
    const Piece stand = Post(f, "Orb stand", 0.09f, 0.14f, Color(1.0f, 0.82f, 0.45f, 1), {-1.42f, 0, -0.9f});
    // The orb's underside is at 0.17 - 0.12 = 0.05, a little below the stand's top at 0.07, so it
    // sits in the stand instead of balancing on it.
    Light(f, "Orb", 0.12f, Color(0.7f, 0.92f, 1.0f, 1), {0, 0.17f, 0}, Vector3::one(), &stand);
    WallShelf(f, {-0.7f, 1.05f, 0}, 0.6f, Color(1.0f, 0.82f, 0.5f, 1));
    // The candles' foot height of 1.05 and depth of 0.11 repeat the shelf's own numbers above; if
    // the shelf moves, these must follow.
    for (float x : {-0.88f, -0.7f, -0.52f}) {
        const Piece candle = Post(f, "Candle", 0.035f, 0.14f, kWhite, {x, 1.05f, kBackFace - 0.11f});
        // Measured from the candle's middle: the wick end is at 0.07, and the stretched flame
        // starts at 0.1 - 0.045 = 0.055, so it meets the wax without a gap.
        Light(f, "Flame", 0.03f, Color(1.0f, 0.8f, 0.4f, 1), {0, 0.1f, 0}, {1, 1.5f, 1}, &candle);
    }
    Rug(f, {0.2f, 0, 0.3f}, 0.6f, Color(0.62f, 0.55f, 0.92f, 1), {1.3f, 1, 1});
}

// ---- Christmas: a cosy corner with the tree, its presents, a fireplace and snow outside.
void FurnishChristmas(RoomPlan& f) {
    const Piece window = BackWindow(f, {0.3f, 1.2f, 0}, {0.9f, 0.7f}, Color(0.72f, 0.80f, 1.0f, 1));
    for (const Vector3& flake : {Vector3(-0.3f, 0.15f, -0.03f), Vector3(0.05f, 0.22f, -0.03f), Vector3(0.28f, 0.05f, -0.03f),
                                 Vector3(-0.12f, -0.12f, -0.03f), Vector3(0.2f, -0.2f, -0.03f)})
        Light(f, "Snowflake", 0.03f, kWhite, flake, {1, 1, 0.4f}, &window);
    // The drift's lower edge, -0.3 - 0.05 = -0.35, falls on the bottom of the 0.7 high pane.
    Box(f, "Snow", {0.86f, 0.1f, 0.02f}, kWhite, {0, -0.3f, -0.025f}, {}, &window);

    // The tree in the back corner, its baubles and star.
    auto green = f.Plastic("Fir", Color(0.45f, 0.80f, 0.55f, 1), 0.3f);
    Post(f, "Tree pot", 0.16f, 0.18f, Color(0.98f, 0.45f, 0.47f, 1), {1.2f, 0, 1.0f});
    // Each tier is 0.1 narrower and 0.28 higher than the one below. That step is less than a
    // cone's 0.45 height, so the tiers overlap and no gap shows between them.
    for (int i = 0; i < 3; ++i) {
        const float radius = 0.42f - 0.1f * static_cast<float>(i);
        f.Part("Fir", PrimitiveMesh::RoundedCone(radius, 0.45f, 0.05f), green,
               {1.2f, 0.18f + 0.28f * static_cast<float>(i), 1.0f});
    }
    const Color baubles[] = {{1.0f, 0.55f, 0.6f, 1}, {1.0f, 0.88f, 0.45f, 1}, {0.6f, 0.75f, 1.0f, 1}};
    // i % 3 picks colour, height and reach together, so a higher bauble is also closer to the
    // trunk, following the tree's taper: 0.36 out at height 0.3, 0.18 out at 0.58. Baubles three
    // apart share a height and are 186 degrees apart, on opposite sides.
    for (int i = 0; i < 6; ++i) {
        const float turn = engine::Mathf::Deg2Rad * (40.0f + 62.0f * static_cast<float>(i));
        const float height = 0.3f + 0.14f * static_cast<float>(i % 3);
        const float reach = 0.36f - 0.09f * static_cast<float>(i % 3);
        Ball(f, "Bauble", 0.045f, baubles[i % 3], {1.2f + reach * std::cos(turn), height, 1.0f - reach * std::sin(turn)});
    }
    Light(f, "Tree star", 0.08f, Color(1.0f, 0.9f, 0.4f, 1), {1.2f, 1.1f, 1.0f}, {1, 1, 0.5f});
    // Presents under it.
    Box(f, "Present", {0.24f, 0.2f, 0.24f}, Color(0.6f, 0.78f, 1.0f, 1), {0.72f, 0.1f, 0.95f}, {0, 20, 0});
    Box(f, "Present", {0.18f, 0.16f, 0.18f}, Color(1.0f, 0.86f, 0.45f, 1), {1.55f, 0.08f, 0.55f}, {0, -15, 0});
    // These positions repeat those of the two presents and must be kept equal to them. A present's
    // y is half its height, so adding y once more gives its top: 0.1 + 0.1 + 0.03 puts the first
    // ribbon's centre 0.03 above a box 0.2 high.
    for (const Vector3& at : {Vector3(0.72f, 0.1f, 0.95f), Vector3(1.55f, 0.08f, 0.55f)}) {
        f.Part("Ribbon", PrimitiveMesh::Torus(0.05f, 0.015f), f.Plastic("Ribbon", Color(1.0f, 0.5f, 0.55f, 1), 0.5f),
               at + Vector3(0, at.y + 0.03f, 0), {90, 0, 0});
    }

    // The fireplace on the left wall.
    const Piece hearth =
        Box(f, "Fireplace", {0.26f, 0.62f, 0.7f}, Color(0.98f, 0.72f, 0.68f, 1), {kLeftFace + 0.13f, 0.31f, 0.2f});
    // From here the offsets are from the middle of the fireplace, where +X points into the room
    // and its front is at x = 0.13.
    Box(f, "Mantel", {0.34f, 0.07f, 0.82f}, kWhite, {0.03f, 0.33f, 0}, {}, &hearth);
    // Reaches x = 0.14, just 0.01 beyond the front, so the dark opening shows as a panel on the
    // solid block.
    Box(f, "Hearth", {0.06f, 0.34f, 0.42f}, Color(0.45f, 0.35f, 0.45f, 1), {0.11f, -0.1f, 0}, {}, &hearth);
    Light(f, "Fire", 0.1f, Color(1.0f, 0.72f, 0.35f, 1), {0.14f, -0.17f, 0}, {0.6f, 1.2f, 1.4f}, &hearth);
    // The stockings' tops come to 0.2 + 0.1 = 0.3, level with the underside of the mantel at
    // 0.295, so they seem to hang from it.
    for (float z : {-0.2f, 0.2f})
        f.Part("Stocking", PrimitiveMesh::Capsule(0.05f, 0.2f),
               f.Plastic("Stocking", Color(1.0f, 0.5f, 0.52f, 1), 0.3f), {0.16f, 0.2f, z}, {}, Vector3::one(),
               &hearth);

    // A garland along the top of the back wall.
    for (int i = 0; i < 9; ++i) {
        // Nine lights run from x = -1.45 to 1.43, within the walls at ±1.7. The sine moves each
        // one by at most 0.05 about a height of 1.7, as on a loose string.
        const float x = -1.45f + 0.36f * static_cast<float>(i);
        Light(f, "Garland light", 0.045f, baubles[i % 3],
              {x, 1.7f - 0.05f * std::sin(static_cast<float>(i) * 1.6f), kBackFace - 0.05f});
    }
    Rug(f, {0.2f, 0, 0.3f}, 0.6f, Color(0.72f, 0.90f, 0.76f, 1), {1.3f, 1, 1});
}

// ---- Halloween: a twilight attic with a big moon, a pumpkin patch, candles and bats.
void FurnishHalloween(RoomPlan& f) {
    const Piece window = BackWindow(f, {0.45f, 1.2f, 0}, {1.0f, 0.72f}, Color(0.50f, 0.42f, 0.78f, 1));
    Light(f, "Moon", 0.2f, Color(1.0f, 0.92f, 0.62f, 1), {0.22f, 0.08f, -0.03f}, {1, 1, 0.2f}, &window);
    // One paint for the wings in the window and for those of the bats on the left wall further
    // down.
    auto bat = f.Plastic("Bat", Color(0.35f, 0.28f, 0.48f, 1), 0.3f);
    for (const Vector3& at : {Vector3(-0.26f, 0.18f, -0.035f), Vector3(-0.05f, -0.08f, -0.035f)}) {
        f.Part("Bat wing", PrimitiveMesh::Teardrop(0.03f, 0.12f, 0.01f), bat, at + Vector3(-0.05f, 0, 0), {0, 0, 70},
               {1, 1, 0.3f}, &window);
        f.Part("Bat wing", PrimitiveMesh::Teardrop(0.03f, 0.12f, 0.01f), bat, at + Vector3(0.05f, 0, 0), {0, 0, -70},
               {1, 1, 0.3f}, &window);
    }

    // The pumpkins in the back corner, the big one grinning.
    auto orange = f.Plastic("Pumpkin", Color(1.0f, 0.64f, 0.32f, 1), 0.35f);
    // Squashed to 82%, the radius of 0.3 becomes 0.246 in height, so a centre at 0.25 sets the
    // pumpkin on the floor. The smaller two follow the same rule with 80%.
    const Piece big =
        f.Part("Pumpkin", PrimitiveMesh::RibbedSphere(0.3f, 8, 0.12f), orange, {1.2f, 0.25f, 1.0f}, {0, -20, 0}, {1, 0.82f, 1});
    f.Part("Stem", PrimitiveMesh::Cylinder(0.04f, 0.14f, 0.015f), f.Plastic("Stem", kLeaf, 0.3f), {0, 0.32f, 0}, {},
           Vector3::one(), &big);
    auto grin = f.Glow("Jack light", Color(1.0f, 0.92f, 0.5f, 1));
    // On a ball of radius 0.3 the surface at x = 0.1, y = 0.06 is near z = -0.276, so eyes at
    // -0.27 are set into the skin. Changing the pumpkin's radius means moving the eyes and the
    // grin.
    for (float x : {-0.1f, 0.1f})
        f.Part("Jack eye", PrimitiveMesh::Sphere(0.05f), grin, {x, 0.06f, -0.27f}, {}, {1, 1, 0.4f}, &big);
    // After the quarter turn the ring's local Z is vertical, so halving it makes a mouth twice as
    // wide as it is high.
    f.Part("Jack grin", PrimitiveMesh::Torus(0.1f, 0.025f), grin, {0, -0.06f, -0.27f}, {90, 0, 0}, {1, 1, 0.5f}, &big);
    f.Part("Pumpkin", PrimitiveMesh::RibbedSphere(0.16f, 7, 0.12f), orange, {0.72f, 0.13f, 1.05f}, {}, {1, 0.8f, 1});
    f.Part("Pumpkin", PrimitiveMesh::RibbedSphere(0.13f, 7, 0.12f), orange, {1.55f, 0.1f, 0.5f}, {}, {1, 0.8f, 1});

    // Candles in the far corner and a little gravestone up front.
    const float heights[] = {0.3f, 0.22f, 0.16f};
    // i % 2 brings the middle candle 0.1 forward, so the three do not stand in a straight line.
    for (int i = 0; i < 3; ++i) {
        const Piece candle = Post(f, "Candle", 0.05f, heights[i], Color(0.98f, 0.95f, 0.86f, 1),
                                  {-1.4f + 0.14f * static_cast<float>(i), 0, 1.1f - 0.1f * static_cast<float>(i % 2)});
        // Half the candle's own height reaches its top, so the flame follows when a height
        // changes: 0.15 + 0.04 for the tallest.
        Light(f, "Flame", 0.035f, Color(1.0f, 0.78f, 0.4f, 1), {0, heights[i] / 2 + 0.04f, 0}, {1, 1.6f, 1}, &candle);
    }
    // The capsule is 0.46 high and centred at 0.08, so its lower round end is below the floor and
    // only the straight part and the round top show.
    const Piece stone = f.Part("Gravestone", PrimitiveMesh::Capsule(0.14f, 0.46f),
                               f.Plastic("Stone", Color(0.78f, 0.80f, 0.88f, 1), 0.2f), {-1.45f, 0.08f, -0.9f},
                               {0, 20, 0}, {1, 1, 0.4f});
    // Given in the stone's space before its squash to 40% in depth, where the front is at -0.14.
    // The cross reaches -0.145, just proud of the stone.
    Box(f, "Stone cross", {0.04f, 0.12f, 0.03f}, Color(0.6f, 0.62f, 0.72f, 1), {0, 0.05f, -0.13f}, {}, &stone);

    // Bats asleep on the left wall, and a web in its corner.
    for (const Vector3& at : {Vector3(0, 1.4f, 0.3f), Vector3(0, 1.15f, -0.2f)}) {
        const Piece body = Ball(f, "Bat", 0.07f, Color(0.42f, 0.34f, 0.55f, 1), {kLeftFace + 0.08f, at.y, at.z});
        // `side` mirrors both the offset along the wall and the tilt, so one line makes a left and
        // a right wing.
        for (float side : {-1.0f, 1.0f})
            f.Part("Bat wing", PrimitiveMesh::Teardrop(0.05f, 0.18f, 0.01f), bat, {0, 0.02f, side * 0.09f}, {side * 60, 90, 0},
                   {1, 1, 0.3f}, &body);
        Light(f, "Bat eyes", 0.015f, Color(1.0f, 0.95f, 0.6f, 1), {0.06f, 0.02f, 0}, {1, 1, 3}, &body);
    }
    Rug(f, {0.2f, 0, 0.3f}, 0.6f, Color(1.0f, 0.76f, 0.52f, 1), {1.3f, 1, 1});
}

// ---- Blocks: a playroom of stacked letter blocks, a ring stacker and a ball.
void FurnishBlocks(RoomPlan& f) {
    const Piece window = BackWindow(f, {0.1f, 1.2f, 0}, {1.0f, 0.7f}, Color(0.72f, 0.90f, 1.0f, 1));
    for (const Vector3& puff : {Vector3(-0.2f, 0.12f, -0.03f), Vector3(-0.08f, 0.17f, -0.03f), Vector3(0.04f, 0.12f, -0.03f)})
        Light(f, "Cloud", 0.09f, kWhite, puff, {1, 0.8f, 0.3f}, &window);
    const Color blocks[] = {{1.0f, 0.55f, 0.62f, 1},
                            {0.42f, 0.80f, 0.92f, 1},
                            {1.0f, 0.85f, 0.38f, 1},
                            {0.55f, 0.85f, 0.6f, 1},
                            {0.75f, 0.62f, 0.98f, 1}};
    // A tower of blocks in the back corner, each turned a little.
    const Vector3 tower[] = {
        {1.05f, 0.14f, 1.0f}, {1.38f, 0.14f, 1.0f}, {1.22f, 0.42f, 1.0f}, {1.5f, 0.14f, 0.66f}, {1.25f, 0.7f, 1.0f}};
    // y = 0.14, 0.42 and 0.7 are the centres of the first, second and third layers of blocks 0.28
    // high. The turn repeats as -8, 0 and 8 degrees.
    for (int i = 0; i < 5; ++i) {
        const Piece block =
            Box(f, "Block", {0.28f, 0.28f, 0.28f}, blocks[i], tower[i], {0, 8.0f * static_cast<float>(i % 3) - 8, 0});
        // The block's face is at z = -0.14, so the ring is centred just in front of it and half of
        // its tube shows.
        f.Part("Letter", PrimitiveMesh::Torus(0.07f, 0.02f), f.Plastic("Letter", kWhite, 0.4f), {0, 0, -0.145f},
               {90, 0, 0}, {1, 1, 0.5f}, &block);
    }
    // The ring stacker in the other corner.
    const Piece pole = Post(f, "Stacker", 0.035f, 0.5f, kWood, {-1.3f, 0, 1.0f});
    // The rings shrink from 0.16 to 0.085 in radius as they go up. They are 0.1 apart with tubes
    // 0.11 thick, so each presses into the next and the pole is covered between them.
    for (int i = 0; i < 4; ++i)
        f.Part("Stacker ring", PrimitiveMesh::Torus(0.16f - 0.025f * static_cast<float>(i), 0.055f),
               f.Plastic("Ring", blocks[i], 0.4f), {0, -0.2f + 0.1f * static_cast<float>(i), 0}, {}, Vector3::one(),
               &pole);
    // The pole's top is 0.25 above its middle, so the ball caps it. It takes the fifth colour,
    // which none of the four rings uses.
    Ball(f, "Stacker top", 0.07f, blocks[4], {0, 0.27f, 0}, Vector3::one(), &pole);
    // A ball by the wall, and blocks on a wall shelf.
    const Piece ball = Ball(f, "Ball", 0.16f, blocks[0], {-1.45f, 0.16f, -0.88f});
    // The ring has the ball's own radius, so the outer half of its tube stands out as a stripe.
    f.Part("Ball stripe", PrimitiveMesh::Torus(0.16f, 0.025f), f.Plastic("Stripe", kWhite, 0.4f), {}, {20, 0, 0},
           Vector3::one(), &ball);
    WallShelf(f, {-0.9f, 1.0f, 0}, 0.8f, kWood);
    // A centre of 1.08 is the shelf's top at 1.0 plus half a block. The offset of 2 uses colours
    // 2, 3 and 4; the remainder keeps the index inside the five if the count grows.
    for (int i = 0; i < 3; ++i)
        Box(f, "Block", {0.16f, 0.16f, 0.16f}, blocks[(i + 2) % 5],
            {-1.15f + 0.25f * static_cast<float>(i), 1.08f, kBackFace - 0.12f}, {0, 12.0f * static_cast<float>(i) - 12, 0});
    Rug(f, {0.3f, 0, -0.1f}, 0.7f, Color(0.80f, 0.92f, 1.0f, 1), {1.4f, 1, 1.1f});
}

// ---- Hipsters: a mint loft with a big leafy plant, a record player, framed prints and bulbs.
void FurnishHipsters(RoomPlan& f) {
    Plant(f, {-1.3f, 0, 1.0f}, Color(0.98f, 0.70f, 0.60f, 1), 1.6f);
    // A low cabinet with a record player and a little lamp.
    const Piece cabinet = Box(f, "Cabinet", {0.8f, 0.38f, 0.36f}, kWood, {1.2f, 0.19f, 1.08f});
    // Centred on the cabinet's front at z = -0.18, so half of each door's 0.03 thickness stands
    // out. The doors leave a gap of 0.06 between them.
    for (float x : {-0.2f, 0.2f})
        Box(f, "Cabinet door", {0.34f, 0.28f, 0.03f}, Color(0.98f, 0.84f, 0.72f, 1), {x, 0, -0.18f}, {}, &cabinet);
    // The cabinet's top is 0.19 above its middle; half of the player's 0.06 height on top of that
    // gives 0.22. The record and label are then stacked from the player's middle.
    const Piece player =
        Box(f, "Record player", {0.34f, 0.06f, 0.28f}, Color(0.55f, 0.80f, 0.72f, 1), {-0.12f, 0.22f, 0}, {}, &cabinet);
    f.Part("Record", PrimitiveMesh::Cylinder(0.11f, 0.015f, 0.005f),
           f.Plastic("Record", Color(0.36f, 0.30f, 0.42f, 1), 0.7f), {0, 0.04f, 0}, {}, Vector3::one(), &player);
    Light(f, "Label", 0.035f, Color(1.0f, 0.7f, 0.78f, 1), {0, 0.05f, 0}, {1, 0.2f, 1}, &player);
    // The foot is at y = 0.19, the cabinet's top, because `base` is read in the parent's space.
    const Piece lamp = Post(f, "Lamp stem", 0.02f, 0.26f, kWhite, {0.22f, 0.19f, 0}, &cabinet);
    f.Part("Lamp shade", PrimitiveMesh::Dome(0.12f, 0.1f), f.Glow("Shade", Color(1.0f, 0.92f, 0.7f, 1)),
           {0, 0.12f, 0}, {}, Vector3::one(), &lamp);

    // Framed prints on the back wall.
    const Color prints[] = {{1.0f, 0.74f, 0.80f, 1}, {0.98f, 0.88f, 0.55f, 1}, {0.70f, 0.82f, 1.0f, 1}};
    // Read with `sizes` and `prints` by the same index, so the three arrays must keep the same
    // length. The z values are not used, as the wall sets the depth.
    const Vector3 frames[] = {{-0.75f, 1.25f, 0}, {-0.2f, 1.35f, 0}, {0.3f, 1.15f, 0}};
    const Vector2 sizes[] = {{0.42f, 0.52f}, {0.36f, 0.3f}, {0.32f, 0.42f}};
    for (int i = 0; i < 3; ++i) {
        const Piece frame =
            Box(f, "Frame", {sizes[i].x, sizes[i].y, 0.04f}, kWhite, {frames[i].x, frames[i].y, kBackFace - 0.02f});
        // The print is 0.08 smaller each way, which leaves a white border of 0.04 on each side,
        // and stands 0.01 in front of the frame so the two faces do not coincide.
        const Piece print =
            Box(f, "Print", {sizes[i].x - 0.08f, sizes[i].y - 0.08f, 0.02f}, prints[i], {0, 0, -0.02f}, {}, &frame);
        Ball(f, "Print dot", 0.06f, kLeaf, {0.02f, -0.02f, -0.01f}, {1, 1, 0.3f}, &print);
    }
    // Bulbs hung from above on their cords.
    for (int i = 0; i < 3; ++i) {
        // The cords are 0.3, 0.42 and 0.3 long. Placing the centre at the wall height less half
        // the drop keeps the upper ends level at 1.9 whatever the length.
        const float x = 0.55f + 0.32f * static_cast<float>(i), drop = 0.3f + 0.12f * static_cast<float>(i % 2);
        const Piece cord =
            f.Part("Cord", PrimitiveMesh::Cylinder(0.008f, drop, 0.004f),
                   f.Detail("Cord", Color(0.4f, 0.36f, 0.45f, 1)), {x, RoomBuilder::kWallHeight - drop / 2, 0.85f});
        // The bulb's centre is 0.04 below the cord's end, less than its stretched radius of 0.066,
        // so the cord runs into the bulb.
        Light(f, "Bulb", 0.055f, Color(1.0f, 0.88f, 0.6f, 1), {0, -drop / 2 - 0.04f, 0}, {1, 1.2f, 1}, &cord);
    }
    // A cactus in the front corner, a skateboard leant on the left wall.
    Post(f, "Cactus pot", 0.08f, 0.12f, Color(1.0f, 0.78f, 0.55f, 1), {-1.45f, 0, -0.9f});
    // The cactus starts at 0.22 - 0.12 = 0.1, which is 0.02 below the top of the pot.
    f.Part("Cactus", PrimitiveMesh::Capsule(0.06f, 0.24f), f.Plastic("Cactus", kLeaf, 0.3f), {-1.45f, 0.22f, -0.9f});
    const Piece deck = f.Part("Skateboard", PrimitiveMesh::Capsule(0.1f, 0.62f),
                              f.Plastic("Deck", Color(1.0f, 0.62f, 0.7f, 1), 0.4f), {kLeftFace + 0.06f, 0.33f, 0.2f},
                              {0, 0, -10}, {0.3f, 1, 1});
    // The deck is squashed to 30% in X, and its children with it. A wheel scaled by 3 comes out at
    // 0.9 of its width, close to round again, and the offset of 0.12 becomes 0.036.
    for (float y : {-0.2f, 0.2f}) Ball(f, "Wheel", 0.035f, Color(0.98f, 0.9f, 0.55f, 1), {0.12f, y, 0}, {3, 1, 1}, &deck);
    Rug(f, {0.2f, 0, 0.3f}, 0.6f, Color(0.98f, 0.85f, 0.78f, 1), {1.3f, 1, 1});
}

// ---- Beach: a sandy hut by the sea, a palm, a parasol, a ball and a bucket.
void FurnishBeach(RoomPlan& f) {
    const Piece window = BackWindow(f, {0.25f, 1.15f, 0}, {1.3f, 0.75f}, Color(0.70f, 0.90f, 1.0f, 1));
    // Fills the lower part of the pane from about its bottom edge up to y = -0.07; the sun's
    // lowest point, 0.03, stays clear above that horizon.
    Box(f, "Sea", {1.26f, 0.3f, 0.02f}, Color(0.45f, 0.78f, 0.95f, 1), {0, -0.22f, -0.025f}, {}, &window);
    Light(f, "Sun", 0.12f, Color(1.0f, 0.9f, 0.5f, 1), {0.35f, 0.15f, -0.03f}, {1, 1, 0.3f}, &window);
    // The palm in the back corner, its trunk a stack of rings leaning out.
    auto bark = f.Plastic("Bark", Color(0.92f, 0.74f, 0.55f, 1), 0.3f);
    // Moves up the trunk as it is built, and afterwards marks the crown for the fronds and
    // coconuts.
    Vector3 at{1.25f, 0, 1.0f};
    // Each piece is 0.18 high but the next starts only 0.17 up, so they overlap by 0.01. After
    // seven steps `at` has gone from (1.25, 0) to (1.075, 1.19) in x and y, while the radius has
    // shrunk from 0.08 to 0.05.
    for (int i = 0; i < 7; ++i) {
        f.Part("Trunk", PrimitiveMesh::Cylinder(0.08f - 0.005f * static_cast<float>(i), 0.18f, 0.03f), bark,
               at + Vector3(0, 0.09f, 0), {0, 0, 6});
        at += Vector3(-0.025f, 0.17f, 0);
    }
    auto frond = PrimitiveMesh::Teardrop(0.1f, 0.6f, 0.02f);
    auto green = f.Plastic("Frond", kLeaf, 0.35f);
    // Needs the final value of `at`, so it must stay after the trunk loop. The six fronds share a
    // mesh and a paint, and are spread 60 degrees apart.
    for (int i = 0; i < 6; ++i) f.Part("Frond", frond, green, at, {0, 60.0f * static_cast<float>(i), 70}, {1, 1, 0.35f});
    for (float x : {-0.05f, 0.06f}) Ball(f, "Coconut", 0.06f, Color(0.75f, 0.58f, 0.45f, 1), at + Vector3(x, -0.05f, -0.04f));

    // The parasol over a towel, and a surfboard on the left wall.
    const Piece pole = Post(f, "Parasol pole", 0.025f, 0.95f, kWhite, {-1.3f, 0, 1.0f});
    f.Part("Parasol", PrimitiveMesh::Dome(0.5f, 0.2f), f.Plastic("Parasol", Color(1.0f, 0.62f, 0.68f, 1), 0.35f),
           {0, 0.45f, 0}, {}, Vector3::one(), &pole);
    // The dome starts at 0.45 and is 0.2 high, so its peak is at 0.65 and the ball covers it.
    Ball(f, "Parasol tip", 0.04f, kWhite, {0, 0.66f, 0}, Vector3::one(), &pole);
    f.Part("Surfboard", PrimitiveMesh::Capsule(0.14f, 1.05f),
           f.Plastic("Surfboard", Color(0.55f, 0.88f, 0.85f, 1), 0.5f), {kLeftFace + 0.08f, 0.55f, 0.15f}, {0, 0, -8},
           {0.3f, 1, 1});
    // A beach ball and a bucket up front.
    const Piece ball = Ball(f, "Beach ball", 0.15f, kWhite, {-1.45f, 0.15f, -0.85f});
    // A ring looks the same after half a turn, so three steps of 60 degrees space the bands
    // evenly; a fourth at 180 would fall on the first.
    for (int i = 0; i < 3; ++i)
        f.Part("Ball band", PrimitiveMesh::Torus(0.148f, 0.035f),
               f.Plastic("Band",
                                     i == 0   ? Color(1.0f, 0.55f, 0.6f, 1)
                                     : i == 1 ? Color(0.5f, 0.75f, 1.0f, 1)
                                              : Color(1.0f, 0.86f, 0.4f, 1),
                                     0.45f),
               {}, {90, 60.0f * static_cast<float>(i), 0}, Vector3::one(), &ball);
    // The profile climbs the outside to the rim at 0.18, steps in by 0.015 and comes back down to
    // the axis at 0.04, which gives the bucket a hollow inside and a solid bottom.
    const Piece bucket =
        f.Part("Bucket", PrimitiveMesh::Lathe({{0, 0}, {0.08f, 0}, {0.11f, 0.18f}, {0.095f, 0.18f}, {0, 0.04f}}, "Bucket"),
               f.Plastic("Bucket", Color(1.0f, 0.86f, 0.4f, 1), 0.4f), {1.55f, 0, -0.95f});
    // A full ring stood upright at rim height: the upper half is the handle and the lower half is
    // hidden in the bucket.
    f.Part("Bucket handle", PrimitiveMesh::Torus(0.1f, 0.012f),
           f.Plastic("Handle", Color(0.5f, 0.75f, 1.0f, 1), 0.4f), {0, 0.18f, 0}, {90, 0, 0}, Vector3::one(),
           &bucket);
    // Flattened to a quarter it is 0.0175 high from its centre, so y = 0.02 lays it on the floor.
    Light(f, "Starfish", 0.07f, Color(1.0f, 0.7f, 0.6f, 1), {0.75f, 0.02f, -0.95f}, {1, 0.25f, 1});
}

} // namespace

// The entries are filled by position, so their order must match the fields of `RoomTheme`: floor,
// back wall, side wall, trim and marker colours, then places and furnishing. The room builder
// stores planned shapes under the set type, so it must be unique: a second theme with the same
// name would get the first one's shapes. The list is made on the first call, which two threads may
// make at once. It copies `kFourPlaces`, so it must not be called from another file's static
// initialiser, which may run before that vector exists.
const std::vector<RoomTheme>& RoomThemes::All() {
    // Never destroyed: the rooms' shapes may still be planned beside the frames as the process ends.
    static const auto* themes = new std::vector<RoomTheme>{
        {"Heroes",
         {0.97f, 0.86f, 0.74f, 1},
         {0.78f, 0.88f, 1.0f, 1},
         {1.0f, 0.90f, 0.66f, 1},
         {0.45f, 0.62f, 1.0f, 1},
         {1.0f, 0.90f, 0.5f, 1},
         kFourPlaces,
         FurnishHeroes},
        {"Mages",
         {0.90f, 0.84f, 0.98f, 1},
         {0.80f, 0.74f, 0.98f, 1},
         {0.72f, 0.68f, 0.96f, 1},
         {0.58f, 0.48f, 0.90f, 1},
         {0.7f, 0.95f, 1.0f, 1},
         kFourPlaces,
         FurnishMages},
        {"Christmas",
         {0.95f, 0.82f, 0.70f, 1},
         {0.99f, 0.88f, 0.88f, 1},
         {0.86f, 0.95f, 0.88f, 1},
         {0.96f, 0.50f, 0.52f, 1},
         {1.0f, 0.95f, 0.7f, 1},
         kFourPlaces,
         FurnishChristmas},
        {"Halloween",
         {0.84f, 0.76f, 0.94f, 1},
         {0.74f, 0.64f, 0.90f, 1},
         {0.66f, 0.58f, 0.86f, 1},
         {1.0f, 0.66f, 0.36f, 1},
         {0.65f, 1.0f, 0.6f, 1},
         kFourPlaces,
         FurnishHalloween},
        {"Blocks",
         {0.84f, 0.94f, 0.80f, 1},
         {1.0f, 0.93f, 0.70f, 1},
         {0.76f, 0.90f, 0.98f, 1},
         {0.45f, 0.78f, 0.92f, 1},
         {1.0f, 0.72f, 0.82f, 1},
         {{-0.95f, 0, -0.42f}, {0.2f, 0, 0.3f}, {1.3f, 0, -0.2f}, {-0.8f, 0, 0.82f}, {0.35f, 0, -0.75f}},
         FurnishBlocks},
        {"Hipsters",
         {0.93f, 0.82f, 0.70f, 1},
         {0.78f, 0.95f, 0.88f, 1},
         {1.0f, 0.87f, 0.88f, 1},
         {0.55f, 0.80f, 0.72f, 1},
         {1.0f, 0.90f, 0.6f, 1},
         kFourPlaces,
         FurnishHipsters},
        {"Beach",
         {1.0f, 0.92f, 0.72f, 1},
         {0.74f, 0.90f, 1.0f, 1},
         {0.98f, 0.86f, 0.76f, 1},
         {0.45f, 0.80f, 0.90f, 1},
         {1.0f, 0.70f, 0.66f, 1},
         {{-0.9f, 0, -0.35f}, {0.3f, 0, 0.45f}, {1.1f, 0, -0.5f}},
         FurnishBeach},
    };
    return *themes;
}

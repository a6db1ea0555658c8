/*
 * Builds the wall unit that holds the set shelves, and the per-view pieces that give a keeper its
 * look. Build makes the body and then adds one empty spot transform a row to the ShelvesKeeper,
 * while BuildShelfObject makes the panel behind a single row. Both work from the same row pitch
 * and inner width, so a change to either constant moves body, spots and panels together. The views
 * are one fixed table, from which object names, material names and registered materials are
 * derived.
 */
#include "content/templates/ShelfKeeperTemplate.h"

#include <string>

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/Figure.h"
#include "content/templates/SceneObjects.h"
#include "engine/assets/MaterialAssets.h"
#include "game/collection/ShelvesKeeper.h"

using engine::Color;
using engine::GameObject;

namespace {

// The inner width leaves 0.08 on each side of a set shelf's board, which is 2.4 wide.
constexpr float kInnerWidth = 2.56f, kPost = 0.26f, kDepth = 0.72f;
constexpr Color kFrame{1.0f, 0.72f, 0.80f, 1};
constexpr Color kCornice{0.74f, 0.66f, 0.98f, 1};
constexpr Color kBack{1.0f, 0.95f, 0.90f, 1};
// The cornice loop reads exactly three entries and the studs wrap with row % 3, so the table must
// not become shorter.
const Color kKnobs[] = {{0.55f, 0.86f, 0.80f, 1}, {1.0f, 0.85f, 0.42f, 1}, {0.62f, 0.78f, 1.0f, 1}};

void AddBody(Figure& figure) {
    constexpr float height = ShelfKeeperTemplate::kHeight;
    auto frame = ToonMaterial::Plastic("Keeper frame", kFrame, 0.45f);
    // Gives 1.41, which puts a post's inner face at 1.41 - 0.13 = 1.28, half the inner width.
    const float postX = (kInnerWidth + kPost) / 2;
    for (float side : {-1.0f, 1.0f})
        figure.Part("Post", PrimitiveMesh::RoundedBox({kPost, height, kDepth}, 0.11f), frame, {side * postX, height / 2, 0});
    figure.Part("Base", PrimitiveMesh::RoundedBox({kInnerWidth + 2 * kPost + 0.1f, 0.3f, kDepth + 0.08f}, 0.13f), frame,
                {0, 0.15f, 0});
    // Wider than the opening by 0.05 a side, so its edges run into the posts and leave no gap.
    figure.Part("Back", PrimitiveMesh::RoundedBox({kInnerWidth + 0.1f, height - 0.1f, 0.06f}, 0.03f),
                ToonMaterial::Plastic("Keeper back", kBack, 0.1f), {0, height / 2, kDepth / 2 - 0.04f});
    // A rounded cornice like a toy cupboard's, with three gumdrop knobs on top.
    auto cornice = ToonMaterial::Plastic("Keeper cornice", kCornice, 0.5f);
    figure.Part("Cornice", PrimitiveMesh::RoundedBox({kInnerWidth + 2 * kPost + 0.22f, 0.32f, kDepth + 0.14f}, 0.15f), cornice,
                {0, height + 0.1f, 0});
    for (int i = 0; i < 3; ++i)
        figure.Part("Knob", PrimitiveMesh::Sphere(0.15f), ToonMaterial::Plastic("Keeper knob", kKnobs[i], 0.7f),
                    {(i - 1) * 0.9f, height + 0.34f, 0}, {}, {1, 0.85f, 1});
    // Round caps on the posts' fronts, one a row.
    for (int row = 0; row < ShelfKeeperTemplate::kSpots; ++row)
        for (float side : {-1.0f, 1.0f})
            figure.Part("Stud", PrimitiveMesh::Squash(*PrimitiveMesh::Sphere(0.08f), {1, 1, 0.5f}),
                        ToonMaterial::Plastic("Keeper stud", kKnobs[row % 3], 0.7f),
                        {side * postX, ShelfKeeperTemplate::kBottomSpotY + row * ShelfKeeperTemplate::kRowPitch + 0.5f,
                         -kDepth / 2 - 0.01f});
}

} // namespace

GameObject& ShelfKeeperTemplate::Build() {
    Figure figure(kName);
    AddBody(figure);
    auto& keeper = figure.root().AddComponent<ShelvesKeeper>();
    for (int spot = 0; spot < kSpots; ++spot) {
        // Spots count from the top while heights count from the base: spot 0 lands at 0.35 + 5 *
        // 1.1 = 5.85 and spot 5 at 0.35. The list order in the keeper follows the same numbering.
        const float y = kBottomSpotY + static_cast<float>(kSpots - 1 - spot) * kRowPitch;
        keeper.shelfSpots.emplace_back(&SceneObjects::Child(figure.root().transform(), "Spot" + std::to_string(spot), {0, y, 0}).transform());
    }
    return figure.root();
}

// The table is built on the first call and lives until the process ends, so references to its
// entries stay valid. A new entry also gets its silhouette material registered, because
// registration walks this list.
const std::vector<ShelfKeeperTemplate::ViewLook>& ShelfKeeperTemplate::Views() {
    static const std::vector<ViewLook> views{
        {"pastel", Color(0.86f, 0.80f, 1.0f, 1), Color(1.0f, 0.80f, 0.88f, 1), Color(0.70f, 0.64f, 0.88f, 1)},
        {"mint", Color(0.78f, 0.95f, 0.88f, 1), Color(1.0f, 0.78f, 0.62f, 1), Color(0.52f, 0.74f, 0.70f, 1)},
    };
    return views;
}

std::string ShelfKeeperTemplate::ShelfObjectName(const ViewLook& view) { return "ShelfObject_" + view.keeperName; }

std::string ShelfKeeperTemplate::ProjectionMaterialName(const ViewLook& view) { return "Projection_" + view.keeperName; }

GameObject& ShelfKeeperTemplate::BuildShelfObject(const ViewLook& view) {
    // Comes to 1.02, leaving a strip of 0.08 between the panels of neighbouring rows.
    constexpr float panelHeight = kRowPitch - 0.08f;
    Figure figure(ShelfObjectName(view));
    // The panel's back face is at z = 0.28, just in front of the unit's back board, whose front
    // face is at 0.29, so the two surfaces do not coincide.
    figure.Part("Panel", PrimitiveMesh::RoundedBox({kInnerWidth - 0.04f, panelHeight, 0.04f}, 0.02f),
                ToonMaterial::Plastic("Shelf panel", view.panel, 0.1f), {0, panelHeight / 2, kDepth / 2 - 0.1f});
    auto scallop = PrimitiveMesh::Squash(*PrimitiveMesh::Sphere(0.1f), {1, 1, 0.35f});
    auto trim = ToonMaterial::Plastic("Shelf trim", view.trim, 0.5f);
    // Twelve steps of 0.22 run from -1.21 to +1.21, so the row is centred; another count or pitch
    // needs a new start value.
    for (int i = 0; i < 12; ++i)
        figure.Part("Scallop", scallop, trim, {-1.21f + i * 0.22f, panelHeight - 0.02f, kDepth / 2 - 0.13f});
    return figure.root();
}

void ShelfKeeperTemplate::RegisterProjectionMaterials() {
    // The initialiser of a local static runs once, even if several threads arrive together, so
    // repeated calls register nothing twice.
    static const bool registered = [] {
        for (const ViewLook& view : Views()) {
            const Color tint = view.silhouette;
            // The factory holds its own copies of name and tint, so it does not depend on the
            // loop's locals when it is run later.
            engine::MaterialAssets::Register(ProjectionMaterialName(view), [name = ProjectionMaterialName(view), tint] {
                // Flat: no gloss, so the toy reads as a shape to collect, not as the toy.
                return ToonMaterial::Plastic(name, tint, 0);
            });
        }
        return true;
    }();
    (void)registered;
}

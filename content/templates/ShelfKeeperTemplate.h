#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

// The shelving unit every keeper is made from: a chunky, rounded wall unit with six spots, top
// to bottom, each where a set shelf's board top goes. Its origin at the bottom centre of its
// base, its open front toward the viewer (-Z).
class ShelfKeeperTemplate {
public:
    static constexpr const char* kName = "ShelfKeeper";
    static constexpr int kSpots = 6;
    static constexpr float kRowPitch = 1.1f;
    // The lowest spot, above the base.
    static constexpr float kBottomSpotY = 0.35f;
    static constexpr float kHeight = kBottomSpotY + (kSpots - 1) * kRowPitch + 1.05f;

    // What sets one keeper's look apart from another's: the panel and trim behind each of its
    // shelves (the view's shelf object) and the tint of its toys not collected yet.
    struct ViewLook {
        std::string keeperName;
        engine::Color panel;
        engine::Color trim;
        engine::Color silhouette;
    };

    static engine::GameObject& Build();
    static const std::vector<ViewLook>& Views();
    static std::string ShelfObjectName(const ViewLook& view);
    static std::string ProjectionMaterialName(const ViewLook& view);
    // A shelf's back panel and its scalloped top edge, for one row: its origin where the shelf's
    // board top is.
    static engine::GameObject& BuildShelfObject(const ViewLook& view);
    // The silhouette materials, as material assets; once per process.
    static void RegisterProjectionMaterials();
};

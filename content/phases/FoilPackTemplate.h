#pragma once

#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "game/phases/foil/Foil.h"

// The foil round the chocolate egg: a front pack and a back pack, each a parent of wrappers
// side by side that together cover their half of the egg, edges overlapping so no chocolate
// shows between them. The front half faces `toViewer`; the holder turns the egg half round to
// show the back.
class FoilPackTemplate {
public:
    struct Settings {
        engine::Vector3 eggCentre = engine::Vector3::zero();
        // From the egg toward the camera, in the parent's space (only its bearing counts).
        engine::Vector3 toViewer = engine::Vector3(0, 0, -1);
        int wrappersPerPack = 2;
        // Degrees each wrapper reaches over its neighbour.
        float overlap = 5;
    };

    struct Packs {
        engine::Transform* front = nullptr;
        engine::Transform* back = nullptr;
        // In the order of their packs' children: pair 0 drives the front, pair 1 the back.
        std::vector<Foil*> frontFoils;
        std::vector<Foil*> backFoils;
    };

    // Both packs as children of `parent`, every wrapper wearing `outside` (the set's print);
    // null takes the default print.
    static Packs Build(engine::Transform& parent, const Settings& settings,
                       std::shared_ptr<engine::Material> outside = nullptr);
};

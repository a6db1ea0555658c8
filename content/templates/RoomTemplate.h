#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

// A keeper's room behind the shelves, and the level's backdrop: a pastel corner with a window,
// a rug, a plant and a lamp, its wallpaper and bunting up where the keeper hangs. Its floor at
// y = 0, its back wall at z = 3, open to the viewer. Every surface is drawn in a clip material,
// so two rooms wipe into each other along one edge.
class RoomTemplate {
public:
    static constexpr float kBackWall = 3;
    static constexpr float kWidth = 8;

    enum class Wallpaper { Dots, Stripes };

    struct Theme {
        std::string name;
        engine::Color wall;
        engine::Color wallPattern;
        Wallpaper wallpaper = Wallpaper::Dots;
        engine::Color sideWall;
        engine::Color floor;
        engine::Color rug;
        engine::Color accent;
        std::vector<engine::Color> bunting;
        // The title plate's colours.
        engine::Color plate;
        engine::Color titleText;
    };

    static const Theme& Pastel();
    static const Theme& Mint();
    static engine::GameObject& Build(const Theme& theme);
};

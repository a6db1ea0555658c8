#pragma once

#include <string>
#include <vector>

#include "content/templates/Figure.h"

// Turns a finished figure into a collectible toy: the figure becomes the animated body, the
// named pieces come off as loose parts, each leaving a ghost slot of itself in the body.
class ToyBuilder {
public:
    // The figure's object named `name` (its `occurrence`-th of that name, depth first), and the
    // index of the loose part it hangs on while that one is not placed yet (-1: none).
    struct Loose {
        std::string name;
        int occurrence = 0;
        int hangsOn = -1;
    };
    // Epic toys wear a pearly or golden sheen over their vinyl.
    enum class Finish { Vinyl, Pearl, Gold };

    static constexpr int kMinParts = 3;
    static constexpr int kMaxParts = 5;

    // The figure's root, now the toy's root. A name that matches nothing is logged and skipped;
    // a count of parts outside kMinParts..kMaxParts is logged too.
    static engine::GameObject& Build(Figure& figure, const std::vector<Loose>& parts, Finish finish = Finish::Vinyl);
    // Gives the toy the sticker set of its theme, "StickerSet_" + `setType`, from the asset
    // catalogue; a set that is missing is reported by the asset system and leaves the toy none.
    static engine::GameObject& WithStickerSet(engine::GameObject& toy, const std::string& setType);
    static std::string StickerSetName(const std::string& setType) { return "StickerSet_" + setType; }
};

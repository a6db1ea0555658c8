#pragma once

#include <string>

// The set shelves photographed for a look: "collected" (every set, all toys home and the
// decorations up), "silhouettes" (two sets with nothing collected yet), "confetti" (a set's
// shelf as it completes).
class ShelfShotScene {
public:
    static bool Build(const std::string& view);
};

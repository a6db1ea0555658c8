#pragma once

#include <string>

// Not part of the game: the same toy twice, posed alike, three stickers of the toy's theme stuck
// on the left one through the live path (placed, popped, projected and stored), and the right
// one wearing baked copies of them made from the saved records and the stored meshes, the way
// the shelves show them. The third sticker is the set's flip-book one. False when the toy or its
// sticker set is unknown.
class BakedStickerShotScene {
public:
    static bool Build(const std::string& toy);
};

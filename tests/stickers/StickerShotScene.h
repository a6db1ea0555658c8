#pragma once

#include <string>

// The game's main scene with the sticker step playing on the toy of the given template (the set
// type chosen from its name, "Heroes_Captain" → Heroes), the tray's first picture dragged by a
// script of its own: pressed at 1 s and carried by 1.4 s over the part the view sees most squarely; with
// `release` let go there at 1.8 s, then the second picture taken onto another part by 2.6 s and
// let go at 2.9 s. False when the toy is unknown.
class StickerShotScene {
public:
    static bool Build(const std::string& toy, bool release);
};

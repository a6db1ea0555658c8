#pragma once

// Not part of the game: every shipped sticker laid out on a pastel board for looking at them,
// drawn through the sticker shaders. A row a set (its six stickers and its epic flip-book,
// playing), then the sixteen frames of the first set's flip-book one by one, then the tray
// image at rest and gripped, plain and epic.
class StickerSheetScene {
public:
    static constexpr int kColumns = 7;
    static constexpr int kFrameColumns = 8;

    // False (with the reason logged) when the sticker sets cannot be read.
    static bool Build();
};

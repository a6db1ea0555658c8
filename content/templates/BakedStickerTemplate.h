#pragma once

namespace engine {
class GameObject;
}

// A saved sticker shown on a collected toy: a `BakedSticker` on the root and, under the scalable
// child, the mesh child posed as the sticker template's projector, so a stored mesh, cut in
// that projector's space, lands where it was projected.
class BakedStickerTemplate {
public:
    static engine::GameObject& Build();
};

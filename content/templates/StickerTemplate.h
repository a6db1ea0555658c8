#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Mesh;
} // namespace engine

// The sticker being placed: a `Sticker` on the root, the scalable child that carries the
// sticker's own scale and angle offset, and under it the preview quad (facing back toward the
// viewer, the sticker's forward pointing into the surface) and the projector child, hidden until
// its cut arrives, whose box is the quad's with a little depth, so the projected copy covers
// exactly what the quad covered.
class StickerTemplate {
public:
    // Half the quad's side, in the toy's units.
    static constexpr float kHalfSize = 0.14f;
    // How far in front of and behind the quad the projection reaches: enough for the curve of a
    // toy's head under a sticker, not so far that it reaches the far side of a thin part.
    static constexpr float kDepth = 0.09f;
    // The projector's scale: its box, -1 to 1 on each axis, is the quad with that depth. The
    // stored mesh is in this space, so a baked sticker's mesh sits under the same scale.
    static constexpr engine::Vector3 kProjectorScale{kHalfSize, kHalfSize, kDepth};

    static engine::GameObject& Build();
};

#pragma once

#include "engine/core/GameObject.h"

// The capsule built of toy blocks: it swells and wobbles as it is held, and near the end of its
// opening an animation event calls `Animate`, which scatters every block in hops that spin and
// shrink away, with a burst of stars. Root: `Capsule`, `VoxelCapsuleExplosionAnimator` and the
// animator ("time", "hide"); the blocks sit under "Blocks" until they scatter (to the root). The
// scatter aims from the world origin, so the prop is meant to stand there.
class VoxelCapsuleTemplate {
public:
    static constexpr float kBlock = 0.08f;
    // Late enough that the opening never falls back below it once it has passed: the event fires
    // once.
    static constexpr float kScatterTime = 0.95f;

    static engine::GameObject& Build();
};

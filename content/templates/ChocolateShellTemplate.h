#pragma once

#include <vector>

#include "content/meshes/VoronoiShellMesh.h"
#include "engine/core/BuildSteps.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

// The breakable chocolate egg: glossy milk chocolate outside, cream where it breaks, cut into
// tiles that each carry a convex collider, a kinematic body and an `EggPart` linked to the tiles
// it shares a cut with, centred on the egg; the root's `ChocolateEgg` crumbles the last tenth at
// once. Tile i is the root's child at sibling index i, named "Part_<i>" in three digits.
class ChocolateShellTemplate {
public:
    static constexpr engine::Color kMilkChocolate{0.56f, 0.33f, 0.19f, 1};
    static constexpr engine::Color kCream{1.0f, 0.91f, 0.74f, 1};
    // A tile with fewer live neighbours than this falls with the cascade.
    static constexpr int kDestroyableCount = 3;

    // Built once per process; the neighbour lists are those the shell's parts link.
    static const std::vector<VoronoiShellMesh::Tile>& Tiles();
    // Starts cutting the tiles and their colliders' hulls on a thread of their own, behind the
    // loading bar: they take a few frames' worth of time, which the first level's egg would
    // otherwise wait for.
    static void PrepareTiles();
    // About a tenth of the tiles: below this many left, the rest crumble at once.
    static int MinimumCount();
    static engine::GameObject& Build();
    // The same, a few dozen tiles a step, so that a spare costs no frame much.
    static engine::BuildSteps BuildInSteps();

    static constexpr int kTilesPerStep = 30;
};

#pragma once

// The shell material of a breakable part, naming its hit sound. The value indexes
// BreakablesSounds::eggPartSounds directly.
enum class EggPartSound : int {
    None = 0,
    Chocolate = 1,
    LozaNest = 2,
    Fresca = 3,
    Crystal = 4,
    Shard = 5,
    Voxel = 6,
    VoxelExplosion = 7,
    Christmas = 8,
    AltChocolate = 9,
};

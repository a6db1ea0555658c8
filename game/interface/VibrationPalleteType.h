/*
 * Gives the keys by which palettes are looked up; Default, being 0, is also the type of a palette
 * whose type was not set.
 */
#pragma once

#include "game/interface/VibrationInitiator.h"

// The palettes the game's continuous actions ask for.
enum class VibrationInitiator::VibrationPalleteType : int {
    Default = 0,
    CollectionProgress = 1,
    BeachCut = 2,
    PacketOpening = 3,
    PhysalicWater = 4,
    PokeballOpen = 5,
    PrizeCut = 6,
    RobloxOpen = 7,
    SkullWater = 8,
    CapsuleOpen = 9,
    DragonFoil = 10,
    StandartFoil = 11,
    WaterGun = 12,
    Hoover = 13,
};

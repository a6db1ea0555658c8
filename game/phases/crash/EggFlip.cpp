/*
 * Decides on the shell's turn and starts it; the caller owns the side flag, which lets the turn
 * through only once.
 */
#include "game/phases/crash/EggFlip.h"

#include "game/phases/crash/EggSpot.h"
#include "game/phases/crash/IntersectSphere.h"

bool EggFlip::ShouldFlip(bool& isFirstSide, const IntersectSphere& probe) {
    if (!isFirstSide || probe.IsIntersectSmth()) return false;
    isFirstSide = false;
    return true;
}

void EggFlip::Flip(EggSpot& eggSpot) { eggSpot.RotateTo(flippedAngle, flipDuration); }

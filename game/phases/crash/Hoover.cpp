/*
 * Appends each part's transform to partsToEat in order of arrival, without checking for
 * duplicates.
 */
#include "game/phases/crash/Hoover.h"

#include "engine/core/Transform.h"
#include "game/phases/crash/EggPart.h"

void Hoover::TakeEggPart(EggPart& eggPart) { partsToEat.emplace_back(eggPart.transform()); }

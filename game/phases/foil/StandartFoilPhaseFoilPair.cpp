/*
 * Passes each touch command on to the pair's wrappers in turn. Null entries are skipped, so an
 * empty pair accepts a call and does nothing.
 */
#include "game/phases/foil/StandartFoilPhaseFoilPair.h"

void StandartFoilPhase::FoilPair::UnGrip() {
    for (const auto& foil : foilPair)
        if (foil) foil->UnGrip();
}

void StandartFoilPhase::FoilPair::OnBigSwipe(float bigSwipeDuration) {
    for (const auto& foil : foilPair)
        if (foil) foil->OnBigSwipe(bigSwipeDuration);
}

void StandartFoilPhase::FoilPair::UpdateTargetAnimationTime(float time) {
    for (const auto& foil : foilPair)
        if (foil) foil->UpdateTargetAnimationTime(time);
}

#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/phases/foil/Foil.h"
#include "game/phases/foil/StandartFoilPhase.h"

// The wrappers one touch drives together; each call goes to every wrapper in order.
struct StandartFoilPhase::FoilPair {
    std::vector<engine::Ref<Foil>> foilPair;

    void UnGrip();
    void OnBigSwipe(float bigSwipeDuration);
    void UpdateTargetAnimationTime(float time);
};

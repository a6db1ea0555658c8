#pragma once

#include "game/interface/AdsScreen.h"

// The fake rewarded ad on a canvas of its own, drawn over the main one, with its own raycaster:
// the main canvas's raycaster is off while an ad is open, this one is not.
class AdsCanvasContent {
public:
    static constexpr int kSortingOrder = 100;

    static AdsScreen& Build();
};

/*
 * Holds shared pointers to clip groups that start out null until they are assigned; a group lives
 * as long as its last holder, which need not be this struct.
 */
#pragma once

#include <memory>

#include "game/interface/SoundData.h"

// The screens' clip groups. `eggChosen` is authored but nothing plays it.
struct UISounds {
    std::shared_ptr<SoundData> travelScreen;
    std::shared_ptr<SoundData> dropLetters;
    std::shared_ptr<SoundData> placeOnShelf;
    std::shared_ptr<SoundData> eggChosen;
    std::shared_ptr<SoundData> nextPhase;
    std::shared_ptr<SoundData> linkPhaseStart;
    std::shared_ptr<SoundData> foilPhaseComplete;
    std::shared_ptr<SoundData> crashPhaseComplete;
    std::shared_ptr<SoundData> finishScreen;
    std::shared_ptr<SoundData> nextEgg;
    std::shared_ptr<SoundData> epicScreen;
};

#pragma once

#include <memory>

#include "game/interface/SoundData.h"

// The egg's and the capsule's clip groups. `grabPart` and `linkPart` are authored but nothing
// plays them.
struct EggSounds {
    std::shared_ptr<SoundData> flipEgg;
    std::shared_ptr<SoundData> gripEgg;
    std::shared_ptr<SoundData> unGripEgg;
    std::shared_ptr<SoundData> punchEgg;
    std::shared_ptr<SoundData> foilSingle;
    std::shared_ptr<SoundData> hooverYummy;
    std::shared_ptr<SoundData> capsulePop;
    std::shared_ptr<SoundData> standartCapsuleHold;
    std::shared_ptr<SoundData> grabPart;
    std::shared_ptr<SoundData> linkPart;
};

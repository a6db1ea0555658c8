#pragma once

#include <memory>

#include "game/interface/SoundData.h"

// The toy's clip groups. `snap` and `unSnap` are authored but nothing plays them.
struct ToySounds {
    std::shared_ptr<SoundData> pickUp;
    std::shared_ptr<SoundData> release;
    std::shared_ptr<SoundData> snap;
    std::shared_ptr<SoundData> unSnap;
    std::shared_ptr<SoundData> place;
    std::shared_ptr<SoundData> shake;
    std::shared_ptr<SoundData> stickerPhase;
    std::shared_ptr<SoundData> stickerUp;
    std::shared_ptr<SoundData> stickerDown;
};

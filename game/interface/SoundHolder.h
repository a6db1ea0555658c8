#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/interface/SoundData.h"

// Clip groups an authored event (an animation event, a button) plays by index.
class SoundHolder : public engine::Behaviour {
public:
    // Nothing for an index outside `sounds` or an unset entry.
    void PlaySound(int index);

    std::vector<std::shared_ptr<SoundData>> sounds;
};

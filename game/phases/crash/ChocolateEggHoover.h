#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/phases/crash/ChocolateEgg.h"

class Hoover;

// The shell of the hoover variants: its cascade makes no sound, throws nothing, and hands every
// part it kills to the hoover. It raises only its own completion event, never the base one.
class ChocolateEggHoover : public ChocolateEgg {
public:
    engine::Event<> OnAllPartKilled;
    engine::Ref<Hoover> hoover;

    void OnKillEggPartHandler() override;
};

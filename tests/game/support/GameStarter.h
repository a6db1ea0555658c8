#pragma once

#include "engine/core/Behaviour.h"

namespace gametest {

// Starts the game on its first frame, as the start-up loader does at the end of start-up.
class GameStarter : public engine::Behaviour {
protected:
    void OnStart() override;
};

} // namespace gametest

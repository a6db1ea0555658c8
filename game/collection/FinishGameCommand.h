#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/ICommand.h"

// The level finish. For now it shows its object, counts the level as finished and starts the
// next; the shelves, the flight of the toy and the end-of-level screens come with the collection.
class FinishGameCommand : public engine::Behaviour, public ICommand {
public:
    void Register() override {}
    void Execute() override;
    void UpdateState() override {}
    void Stop() override;
};

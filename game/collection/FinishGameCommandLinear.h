#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/ICommand.h"

// The level finish of the linear flow. For now it shows its object, counts the level as
// finished and starts the next; the linear keeper rule and its screens come with the collection.
class FinishGameCommandLinear : public engine::Behaviour, public ICommand {
public:
    void Register() override {}
    void Execute() override;
    void UpdateState() override {}
    void Stop() override;
};
